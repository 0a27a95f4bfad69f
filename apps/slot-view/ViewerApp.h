#pragma once
// ViewerApp: slot-view's application. At launch it makes every folder of the asset folder a search
// path (the layout's own folder first), reads the layout into a scene, fits it to the visible area
// (a layout larger than the screen, a pop-up of 1370 x 768, is scaled down; one of no size, a symbol
// cell built around its origin, is centred) and plays the timeline asked for. The layout's root is
// owned by the scene.

#include "apps/slot-view/ViewerOptions.h"
#include "engine/core/Node.h"
#include "engine/platform/Application.h"

#include <string>

// Search paths for the options' assets and layout; returns the layout's file ("" when not found, after
// a log line).
std::string configureAssetSearch(const ViewerOptions& options);

class ViewerApp : public eng::Application {
public:
    explicit ViewerApp(ViewerOptions options) : options_(std::move(options)) {}

    // False (after a log line) when the layout or its timeline cannot be had.
    bool applicationDidFinishLaunching() override;

    eng::Node* getRoot() const { return root_; }
    const ViewerOptions& getOptions() const { return options_; }

private:
    void fitToScreen(eng::Node& root) const;

    ViewerOptions options_;
    eng::Node* root_ = nullptr; // owned by the running scene
};
