// orvelle_artwork OUTPUT_DIR: draws the shared artwork and writes
// OUTPUT_DIR/bitmaps/status_skin.bmp, OUTPUT_DIR/bitmaps/paper_tile.bmp and
// OUTPUT_DIR/icons/program.ico (the committed files under resources/ come from here).
#include <cstdio>
#include <string>

#include "tools/artwork/artwork.h"
#include "tools/artwork/image_files.h"

namespace {

constexpr int32_t ICON_SIZES[] = {16, 32, 48};
constexpr int ICON_COUNT = sizeof ICON_SIZES / sizeof ICON_SIZES[0];

int Report(const std::string& path, int written) {
  std::printf("%s %s\n", written ? "wrote" : "FAILED", path.c_str());
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orvelle_artwork OUTPUT_DIR\n");
    return 2;
  }
  std::string root = argv[1];
  EngineInit();
  int ok = 1;

  Canvas skin = {};
  ok &= DrawStatusSkin(&skin);
  ok &= Report(root + "/bitmaps/status_skin.bmp", WriteBmp((root + "/bitmaps/status_skin.bmp").c_str(), &skin));
  CanvasDestroy(&skin);

  Canvas tile = {};
  ok &= DrawPaperTile(&tile);
  ok &= Report(root + "/bitmaps/paper_tile.bmp", WriteBmp((root + "/bitmaps/paper_tile.bmp").c_str(), &tile));
  CanvasDestroy(&tile);

  Canvas icons[ICON_COUNT] = {};
  Canvas* images[ICON_COUNT];
  for (int i = 0; i < ICON_COUNT; ++i) {
    ok &= DrawProgramIcon(&icons[i], ICON_SIZES[i]);
    images[i] = &icons[i];
  }
  ok &= Report(root + "/icons/program.ico", WriteIco((root + "/icons/program.ico").c_str(), images, ICON_COUNT));
  for (Canvas& icon : icons) CanvasDestroy(&icon);

  EngineShutdown(0);
  return ok ? 0 : 1;
}
