#pragma once
// LayoutListing: what a layout offers the code that loads it, as text for a person: its custom
// classes, bound members, menu handlers and timelines.

#include "engine/formats/LayoutDocument.h"

#include <string>

std::string listLayout(const std::string& name, const eng::LayoutDocument& document);
