// The desktop's services: links through SDL, and the choice of renderer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sdl_link_opener.h"

namespace {

TEST(LinkOpener, EmptyLinkIsRefusedAndAFailureIsLogged) {
    std::vector<std::string> log;
    rt::sdl::SdlLinkOpener links([&](const std::string& l) { log.push_back(l); });
    EXPECT_FALSE(links.open(""));
    // The next steps count on this line being log[0], which makes the failed open log[1].
    ASSERT_EQ(log.size(), 1u);

    // With no program to open links with, the desktop cannot open it: logged, not thrown.
    const char* oldPath = std::getenv("PATH");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = oldPath ? oldPath : "";
    setenv("PATH", "/nonexistent", 1);
    const bool opened = links.open("https://example.invalid/doors");
    // Restored before the checks: a failing ASSERT leaves the test at once and would pass the
    // broken PATH on to later tests.
    setenv("PATH", saved.c_str(), 1);
    EXPECT_FALSE(opened);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[1].find("https://example.invalid/doors"), std::string::npos);
}

TEST(RendererChoice, RecognisesOpenGlThatRunsOnTheProcessor) {
    // The word Mesa alone must not decide: llvmpipe draws on the processor, while the Mesa Intel
    // entry names real graphics hardware.
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    for (auto [name, cpu] : cases) EXPECT_EQ(rt::sdl::isCpuRasteriser(name), cpu) << name;
    rt::sdl::RendererWish w;
    EXPECT_TRUE(rt::sdl::parseRendererWish("software", w));
    EXPECT_EQ(w, rt::sdl::RendererWish::Software);
    // An unknown word is reported through the return value, so the caller can tell it from a valid
    // wish.
    EXPECT_FALSE(rt::sdl::parseRendererWish("vulkan", w));
}

}  // namespace
