#include "Classes/Platform/AdProvider.h"

namespace {

std::unique_ptr<AdProvider>& providerSlot() {
    // Never destroyed, like the other process-wide services.
    static auto* slot = new std::unique_ptr<AdProvider>();
    return *slot;
}

} // namespace

AdProvider* adProvider() {
    return providerSlot().get();
}

AdProvider* installAdProvider(std::unique_ptr<AdProvider> provider) {
    // The old provider goes first: a desktop provider takes its overlay off the screen as it goes.
    providerSlot().reset();
    providerSlot() = std::move(provider);
    return providerSlot().get();
}
