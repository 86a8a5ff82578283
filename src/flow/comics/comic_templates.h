#pragma once
// The four comic templates, built from the comics' panel art: the panels stacked down a page as in a printed
// comic, their speech bubbles and captions, the lightning flash and the sound words, each named by index in the
// template's `ComicData`. Each is registered once under its own name, and loaded by address as any template is.
#include "flow/comics/comic_data.h"

#include <string>

namespace ComicTemplates {

// Root units per unit of a panel's art.
inline constexpr float kUnit = 1.5f;

// The template's name; empty for a comic without one.
std::string TemplateName(eComic comic);
// Registers the four templates, once.
void Register();

}  // namespace ComicTemplates
