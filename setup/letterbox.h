// Where the background picture goes in a client area: it always fills the width, keeps its
// aspect and is centred vertically, between black bars on screens taller than the picture
// and cut at top and bottom on narrower ones.
#pragma once

struct Letterbox {
  int pictureTop;     // the upper bar's height; negative when the picture is cut
  int pictureHeight;  // the client width divided by the aspect, truncated
};

// aspect = picture width / picture height; a non-positive aspect fills the client area.
Letterbox PlaceLetterbox(int clientWidth, int clientHeight, double aspect);
