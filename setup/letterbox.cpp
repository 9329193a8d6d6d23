/*
 * Fits a picture to the client width: 800 by 601 at aspect 2 gives height 400, top 101.
 */
#include "setup/letterbox.h"

Letterbox PlaceLetterbox(int clientWidth, int clientHeight, double aspect) {
  Letterbox box = {};
  box.pictureHeight = aspect > 0 ? static_cast<int>(clientWidth / aspect) : clientHeight;
  box.pictureTop = (clientHeight - box.pictureHeight + 1) / 2;
  return box;
}
