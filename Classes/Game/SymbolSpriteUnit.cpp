#include "Classes/Game/SymbolSpriteUnit.h"

SymbolSpriteUnit* SymbolSpriteUnit::create(const char* symbolName) {
    return eng::createAutoreleased<SymbolSpriteUnit>(symbolName);
}

bool SymbolSpriteUnit::init(const char* symbolName) {
    symbolName_ = symbolName ? symbolName : "";
    return true;
}

void SymbolSpriteUnit::runAnimation(int) {}
void SymbolSpriteUnit::runAnimation(const char*) {}
void SymbolSpriteUnit::addWinFrame() {}
void SymbolSpriteUnit::removeWinFrame() {}

eng::Node* SymbolSpriteUnit::LayoutAnimationsLoader(const char*) {
    return nullptr;
}
