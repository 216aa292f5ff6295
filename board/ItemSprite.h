#pragma once
#include <string>

namespace eng {
class GameObject;
}

// Gives a piece the picture of another template (a piece changing its type in
// place): the sprite of that template's first sprite renderer goes to the piece's
// first sprite renderer. False, changing nothing, when the template is missing.
bool SetSpriteFromTemplate(eng::GameObject& piece, const std::string& templatePath);
// The sprite of a template's first sprite renderer; empty when the template or
// its renderer is missing.
std::string SpriteOfTemplate(const std::string& templatePath);
