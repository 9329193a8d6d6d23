// The committed artwork under resources/ is exactly what the artwork tool draws, and the file
// writers produce well-formed BMP and ICO files.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/artwork/artwork.h"
#include "tools/artwork/image_files.h"

namespace {

// Draws the status skin, the paper tile and the icons afresh, writes them to the test's temporary
// directory and compares the files byte for byte with the committed ones. Two further tests write
// tiny canvases with known pixels and check header fields and pixel bytes at fixed offsets. The
// fixture runs EngineInit before each test, and a canvas is destroyed once its file is written,
// since the checks read only the file.
typedef std::vector<unsigned char> Bytes;

// A file that cannot be opened gives an empty vector, so a missing committed file shows up as a
// mismatch.
Bytes ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Little-endian. The top byte is widened first because a byte promotes to int, where 0xff << 24
// does not fit. Nothing checks the range, so callers assert the file size beforehand.
uint32_t Read32(const Bytes& bytes, size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
         (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

std::string Scratch(const char* name) {
  return testing::TempDir() + name;
}

std::string Committed(const char* name) {
  return std::string(ORVELLE_SOURCE_DIR) + "/resources/" + name;
}

class Artwork : public testing::Test {
 protected:
  void SetUp() override { EngineInit(); }
};

TEST_F(Artwork, CommittedBitmapsAreWhatTheToolDraws) {
  Canvas skin = {};
  ASSERT_TRUE(DrawStatusSkin(&skin));
  ASSERT_TRUE(WriteBmp(Scratch("skin.bmp").c_str(), &skin));
  CanvasDestroy(&skin);
  EXPECT_EQ(ReadFile(Scratch("skin.bmp")), ReadFile(Committed("bitmaps/status_skin.bmp")));

  Canvas tile = {};
  ASSERT_TRUE(DrawPaperTile(&tile));
  ASSERT_TRUE(WriteBmp(Scratch("tile.bmp").c_str(), &tile));
  CanvasDestroy(&tile);
  EXPECT_EQ(ReadFile(Scratch("tile.bmp")), ReadFile(Committed("bitmaps/paper_tile.bmp")));
}

TEST_F(Artwork, CommittedIconsAreWhatTheToolDraws) {
  struct Case {
    const char* file;
    int (*draw)(Canvas* canvas, int32_t size);
  };
  const Case cases[] = {{"icons/program.ico", DrawProgramIcon}, {"icons/setup.ico", DrawSetupIcon}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Canvas icons[3] = {};
    Canvas* images[3];
    const int32_t sizes[] = {16, 32, 48};
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(c.draw(&icons[i], sizes[i]));
      images[i] = &icons[i];
    }
    ASSERT_TRUE(WriteIco(Scratch("icon.ico").c_str(), images, 3));
    for (Canvas& icon : icons) CanvasDestroy(&icon);
    EXPECT_EQ(ReadFile(Scratch("icon.ico")), ReadFile(Committed(c.file)));
  }
}

TEST_F(Artwork, BmpIsBottomUp24BitWithPaddedRows) {
  Canvas canvas = {};
  ASSERT_TRUE(CanvasCreate(&canvas, 3, 2, 0));
  Colour* pixels = CanvasLock(&canvas, 0);
  ASSERT_NE(pixels, nullptr);
  // Right and bottom are inclusive: 0..2 by 0..1 covers all 3 x 2 pixels. The top byte 0x80 has no
  // place in a 24-bit file.
  FillRect(&canvas, 0, 0, 2, 1, 0x80102030, 0);
  pixels[0] = 0x00abcdef;  // top-left
  CanvasUnlock(&canvas);
  ASSERT_TRUE(WriteBmp(Scratch("small.bmp").c_str(), &canvas));
  CanvasDestroy(&canvas);
  Bytes bytes = ReadFile(Scratch("small.bmp"));
  // Three pixels take 9 bytes, padded to 12 so that rows start on 4-byte boundaries: 54 + 24 = 78.
  ASSERT_EQ(bytes.size(), 14u + 40u + 2u * 12u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(Read32(bytes, 2), bytes.size());
  EXPECT_EQ(Read32(bytes, 10), 54u);
  EXPECT_EQ(Read32(bytes, 18), 3u);
  EXPECT_EQ(Read32(bytes, 22), 2u);
  EXPECT_EQ(bytes[28], 24);
  // The second stored row is the top one: blue, green, red of 0xabcdef first.
  EXPECT_EQ(bytes[54 + 12], 0xef);
  EXPECT_EQ(bytes[54 + 13], 0xcd);
  EXPECT_EQ(bytes[54 + 14], 0xab);
  EXPECT_EQ(bytes[54], 0x30);
  EXPECT_EQ(bytes[54 + 9], 0);  // padding
}

TEST_F(Artwork, IcoCarriesAlphaAndMask) {
  Canvas canvas = {};
  ASSERT_TRUE(CanvasCreate(&canvas, 16, 16, 0));
  ASSERT_NE(CanvasLock(&canvas, 0), nullptr);
  // In a canvas a top byte of 0xff means transparent and 0 opaque, the reverse of the alpha
  // expected in the file below.
  FillRect(&canvas, 0, 0, 15, 15, 0xff000000, 0);
  FillRect(&canvas, 0, 15, 0, 15, 0x00123456, 0);  // bottom-left opaque
  CanvasUnlock(&canvas);
  Canvas* images[] = {&canvas};
  ASSERT_TRUE(WriteIco(Scratch("small.ico").c_str(), images, 1));
  CanvasDestroy(&canvas);
  Bytes bytes = ReadFile(Scratch("small.ico"));
  // A mask row of 16 bits fills 2 bytes and is padded to 4, hence 16 * 4.
  ASSERT_EQ(bytes.size(), 6u + 16u + 40u + 16u * 16u * 4u + 16u * 4u);
  EXPECT_EQ(bytes[2], 1);
  EXPECT_EQ(bytes[4], 1);
  EXPECT_EQ(bytes[6], 16);
  EXPECT_EQ(Read32(bytes, 6 + 12), 22u);
  size_t pixels = 22 + 40;
  EXPECT_EQ(Read32(bytes, pixels), 0xff123456u);      // first stored row is the bottom one
  EXPECT_EQ(Read32(bytes, pixels + 4), 0x00000000u);  // clear
  size_t mask = pixels + 16 * 16 * 4;
  // One bit per pixel, leftmost in the high bit, set where transparent. Only the first pixel of
  // the bottom row is opaque, so its bits are 0111 1111.
  EXPECT_EQ(bytes[mask], 0x7f);
  EXPECT_EQ(bytes[mask + 1], 0xff);
}

}  // namespace
