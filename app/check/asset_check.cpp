#include "app/check/asset_check.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <system_error>

#include "app/check/suggest.h"
#include "platform/core/node.h"
#include "platform/sdl/media_limits.h"
#include "platform/sdl/sprite_files.h"

namespace app {

namespace fs = std::filesystem;

namespace {

/// The names content may use for the files under `folder` with one of `extensions`: the path
/// below the folder without its extension, and the bare file name.
std::vector<std::string> namesIn(const fs::path& folder,
                                 std::initializer_list<const char*> extensions) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        const fs::path& p = it->path();
        for (const char* ext : extensions)
            if (p.extension() == ext) {
                out.push_back(fs::relative(p, folder, ec).replace_extension().generic_string());
                out.push_back(p.stem().string());
            }
    }
    return out;
}

/// Why a sound file does not open, or empty: a WAV is decoded with SDL, an Ogg must carry a
/// Vorbis stream's header.
std::string decodeProblem(const fs::path& file) {
    if (file.extension() == ".wav") {
        SDL_AudioSpec format;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(file.c_str(), &format, &samples, &length))
            return std::string("it does not open as WAV (") + SDL_GetError() + ")";
        SDL_FreeWAV(samples);
        return {};
    }
    if (file.extension() == ".ogg") {
        std::ifstream in(file, std::ios::binary);
        std::string head(64, '\0');
        in.read(head.data(), 64);
        if (head.compare(0, 4, "OggS") != 0 || head.find("\x01vorbis") == std::string::npos)
            return "it is not an Ogg Vorbis file";
    }
    return {};
}

bool isSvg(const fs::path& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return false;
    const bool svg = IMG_isSVG(rw) != 0;
    SDL_RWclose(rw);
    return svg;
}

}  // namespace

AssetCheck::AssetCheck(const fs::path& contentRoot) : sounds_(contentRoot / "sounds") {
    std::error_code ec;
    const fs::path sprites = contentRoot / "sprites";
    if (fs::is_directory(sprites, ec)) {
        sprites_ = std::make_unique<rt::sdl::SpriteFiles>(
            sprites, [this](const std::string& line) { lastSpriteLog_ = line; });
        spriteNames_ = namesIn(sprites, {".svg", ".png"});
    }
    if (fs::is_directory(sounds_, ec)) clipNames_ = namesIn(sounds_, {".ogg", ".wav"});
}

AssetCheck::~AssetCheck() = default;

std::string AssetCheck::spriteProblem(const std::string& name) {
    lastSpriteLog_.clear();
    if (!sprites_->exists(name)) {
        if (lastSpriteLog_.find("not found") != std::string::npos)
            return "picture \"" + name + "\" is not in sprites/" + didYouMean(name, spriteNames_);
        return lastSpriteLog_;
    }
    // A file that is not SVG at all is said so here: asking the rasteriser would only give its
    // error (and leave SDL's error text allocated).
    const fs::path file = sprites_->locate(name);
    if (file.extension() == ".svg" && !isSvg(file))
        return "picture \"" + name + "\" is not an SVG file: " + file.string();
    // A small raster is enough to know that the rasteriser reads the whole file.
    SDL_Surface* raster = sprites_->rasterise(name, 16, 16);
    if (!raster) return lastSpriteLog_;
    SDL_FreeSurface(raster);
    return {};
}

std::string AssetCheck::clipProblem(const std::string& name) {
    const fs::path file = rt::sdl::findClip(sounds_, name);
    if (file.empty())
        return "sound clip \"" + name + "\" is not in sounds/" + didYouMean(name, clipNames_);
    std::string problem = rt::sdl::clipFileRefusal(file);
    if (problem.empty()) problem = decodeProblem(file);
    return problem.empty() ? "" : "sound clip \"" + name + "\" is not loaded: " + problem;
}

void AssetCheck::checkNode(const rt::Node& node, const Report& report) {
    auto judge = [&](const std::string& kind, const std::string& name) {
        if (name.empty()) return;
        const std::string key = kind + ":" + name;
        auto found = judged_.find(key);
        if (found == judged_.end())
            found = judged_.emplace(key, kind == "sprite" ? spriteProblem(name) : clipProblem(name))
                        .first;
        if (!found->second.empty()) report(found->second);
    };
    if (sprites_) {
        if (node.image) judge("sprite", node.image->sprite.name);
        if (node.animator)
            for (const auto& [index, state] : node.animator->states)
                if (state.sprite) judge("sprite", *state.sprite);
    }
    if (!clipNames_.empty() && node.audio) judge("clip", node.audio->clip);
    if (node.label && node.label->text.size() > rt::sdl::kMaxLabelBytes)
        report("text: " + std::to_string(node.label->text.size()) + " bytes, but only the first " +
               std::to_string(rt::sdl::kMaxLabelBytes) + " are drawn");
}

}  // namespace app
