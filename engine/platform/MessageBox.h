#pragma once
// MessageBox: the platform's modal notice ("Download Failed. Please try again.", titled "Warning").
// The SDL2 backend shows a real one; RecordingMessageBox remembers what was shown.

#include <string>
#include <vector>

namespace eng {

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& text, const std::string& title) = 0;
};

class RecordingMessageBox : public MessageBox {
public:
    struct Shown {
        std::string text;
        std::string title;
    };
    void show(const std::string& text, const std::string& title) override { shown_.push_back({text, title}); }
    const std::vector<Shown>& shown() const { return shown_; }

private:
    std::vector<Shown> shown_;
};

} // namespace eng
