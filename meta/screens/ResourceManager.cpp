/*
 * Chooses a picture folder by screen height, then points the replacement textures at their files,
 * one per frame, and sets done_ at the end.
 */
#include "meta/screens/ResourceManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"

// A height of 699 gives "360p/", 700 gives no prefix.
std::string ResourceManager::Prefix(int screenHeight) { return screenHeight <= 699 ? "360p/" : ""; }

void ResourceManager::Awake() {
    StartCoroutine(LoadAll(Prefix(gameObject()->engine().screenHeight)), "LoadAll");
}

eng::Routine ResourceManager::LoadAll(std::string prefix) {
    for (size_t i = 0; i < ReplacementTextures.size(); ++i) {
        std::string path = prefix + ReplacementTextures[i].TextAssetPath;
        // A missing picture leaves TextureRef unchanged and does not stop the loop.
        if (eng::Resources::Resolve(path, {".png", ".svg", ""}))
            ReplacementTextures[i].TextureRef = path;
        else
            eng::Log::Warning("no picture at " + path);
        co_await eng::NextFrame{};
    }
    done_ = true;
}
