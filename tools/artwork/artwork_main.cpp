// orvelle_artwork OUTPUT_DIR: draws the shared artwork and writes
// OUTPUT_DIR/bitmaps/status_skin.bmp, OUTPUT_DIR/bitmaps/paper_tile.bmp,
// OUTPUT_DIR/icons/program.ico and OUTPUT_DIR/icons/setup.ico (the committed files under
// resources/ come from here).
// orvelle_artwork --logo SIZE FILE.ico: the suite's logo (the program icon) as one image of
// SIZE pixels (at most 256), for the pictures that tools/artwork/setup_pictures.sh composes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/artwork/artwork.h"
#include "tools/artwork/image_files.h"

namespace {

constexpr int32_t kIconSizes[] = {16, 32, 48};
constexpr int kIconCount = sizeof kIconSizes / sizeof kIconSizes[0];
constexpr int32_t kLogoMaxSize = 256;

typedef int (*IconDrawing)(Canvas* canvas, int32_t size);

int Report(const std::string& path, int written) {
  std::printf("%s %s\n", written ? "wrote" : "FAILED", path.c_str());
  return written;
}

int WriteBitmap(const std::string& path, int (*draw)(Canvas*)) {
  Canvas canvas = {};
  int ok = draw(&canvas);
  ok &= Report(path, WriteBmp(path.c_str(), &canvas));
  CanvasDestroy(&canvas);
  return ok;
}

// One icon file with an image of each size.
int WriteIcon(const std::string& path, IconDrawing draw, const int32_t* sizes, int count) {
  Canvas icons[kIconCount] = {};
  Canvas* images[kIconCount];
  int ok = count <= kIconCount;
  for (int i = 0; ok && i < count; ++i) {
    ok &= draw(&icons[i], sizes[i]);
    images[i] = &icons[i];
  }
  if (ok) ok &= Report(path, WriteIco(path.c_str(), images, count));
  for (Canvas& icon : icons) CanvasDestroy(&icon);
  return ok;
}

int WriteArtwork(const std::string& root) {
  int ok = WriteBitmap(root + "/bitmaps/status_skin.bmp", DrawStatusSkin);
  ok &= WriteBitmap(root + "/bitmaps/paper_tile.bmp", DrawPaperTile);
  ok &= WriteIcon(root + "/icons/program.ico", DrawProgramIcon, kIconSizes, kIconCount);
  ok &= WriteIcon(root + "/icons/setup.ico", DrawSetupIcon, kIconSizes, kIconCount);
  return ok;
}

int Usage() {
  std::fprintf(stderr, "usage: orvelle_artwork OUTPUT_DIR\n"
                       "       orvelle_artwork --logo SIZE FILE.ico\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool logo = argc == 4 && std::string(argv[1]) == "--logo";
  if (argc != 2 && !logo) return Usage();
  const int32_t logoSize = logo ? std::atoi(argv[2]) : 0;
  if (logo && (logoSize < 16 || logoSize > kLogoMaxSize)) return Usage();
  EngineInit();
  int ok = logo ? WriteIcon(argv[3], DrawProgramIcon, &logoSize, 1) : WriteArtwork(argv[1]);
  EngineShutdown(0);
  return ok ? 0 : 1;
}
