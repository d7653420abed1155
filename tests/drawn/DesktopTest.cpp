/*
 * Checks, over a table of renderer names, how IsSoftwareRasteriser tells drawing on the processor
 * from drawing on a graphics card.
 */
#include <gtest/gtest.h>

#include "platform/Desktop.h"

namespace idle {
namespace {

TEST(Renderer, DrawsInSoftwareWhereOpenGlRunsOnTheProcessor) {
  // The word LLVM alone must not decide: the llvmpipe entries expect true, yet the Radeon entry
  // also holds "LLVM 15.0.6" and expects false.
  const std::pair<const char*, bool> cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa DRI swrast", true},
      {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
      {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
      {"D3D12 (Microsoft Basic Render Driver)", true},
      {"GDI Generic", true},
      {"Apple Software Renderer", true},
      // Graphics cards, some of whose drivers are themselves built with LLVM.
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"virgl (NVIDIA GeForce GTX 1080)", false},
      {"Apple M1", false},
      {"", false},
  };
  for (const auto& [renderer, isSoftware] : cases) {
    // The loop goes on after a mismatch, and the printed name tells which entry failed.
    EXPECT_EQ(IsSoftwareRasteriser(renderer), isSoftware) << renderer;
  }
}

}  // namespace
}  // namespace idle
