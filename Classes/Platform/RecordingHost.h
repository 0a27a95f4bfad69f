#pragma once
// RecordingHost: a host that shows nothing and remembers every request, for tests. A test plays the
// host's answers by calling HostBridge itself.

#include "Classes/Platform/Host.h"

#include <vector>

class RecordingHost : public Host {
public:
    struct Request {
        enum class Kind { BuyFeature, GetFacebook, SendNotify, ContactEmail, RateApp, ResumePurchases };
        Kind kind;
        int first = 0;  // BuyFeature: the code; GetFacebook, SendNotify: the kind
        int second = 0; // SendNotify: the seconds
        std::string text{};
        bool operator==(const Request&) const = default;
    };

    void buyFeature(int code) override { requests_.push_back({Request::Kind::BuyFeature, code}); }
    void getFacebook(int kind, const std::string& text) override {
        requests_.push_back({Request::Kind::GetFacebook, kind, 0, text});
    }
    void sendNotify(int kind, int seconds) override {
        requests_.push_back({Request::Kind::SendNotify, kind, seconds});
    }
    void contactEmail() override { requests_.push_back({Request::Kind::ContactEmail}); }
    void rateApp() override { requests_.push_back({Request::Kind::RateApp}); }
    void resumePurchases() override { requests_.push_back({Request::Kind::ResumePurchases}); }

    const std::vector<Request>& requests() const { return requests_; }
    void clear() { requests_.clear(); }

private:
    std::vector<Request> requests_;
};
