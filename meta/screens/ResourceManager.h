#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"

// A picture loaded in place of another: the data file's path, and the picture found.
struct MyTexture {
    std::string TextAssetPath;
    std::string TextureRef;  // the resource path loaded, empty until then or when missing
};

// Loads the replacement pictures when it is created, one a frame, from the
// "360p/" folder on small screens (at most 699 pixels high).
class ResourceManager : public eng::Behaviour {
public:
    std::vector<MyTexture> ReplacementTextures;

    void Awake() override;
    static std::string Prefix(int screenHeight);
    bool done() const { return done_; }

private:
    eng::Routine LoadAll(std::string prefix);
    bool done_ = false;
};
