/*
 * Turns the embedded JPEG into a GDI bitmap through OLE's picture loader and keeps it selected in
 * a memory context, ready for blitting. The data passes from the resource to a global memory
 * block, a stream, an OLE picture and finally a bitmap copy. The caller's record is filled only
 * after the last step that can fail, so a failed load leaves it empty.
 */
#include "setup/background_picture.h"

#include <ole2.h>
#include <olectl.h>

#include <cstring>

#include "resources/setup_resources.h"

namespace {

// A movable memory block holding a copy of the resource; null when there is none.
HGLOBAL CopyResourceToMemory(HINSTANCE instance, int id, const char* type, DWORD* size) {
  HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(id), type);
  if (!found) return nullptr;
  *size = SizeofResource(instance, found);
  HGLOBAL loaded = LoadResource(instance, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes || *size == 0) return nullptr;
  // The stream built on this block needs movable global memory, which a locked resource is not.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, *size);
  void* target = block ? GlobalLock(block) : nullptr;
  if (!target) {
    if (block) GlobalFree(block);
    return nullptr;
  }
  std::memcpy(target, bytes, *size);
  GlobalUnlock(block);
  return block;
}

// A copy of the picture's bitmap; null when the picture is not a bitmap.
HBITMAP CopyPictureBitmap(IPicture* picture) {
  SHORT type = PICTYPE_UNINITIALIZED;
  OLE_HANDLE handle = 0;
  if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP ||
      FAILED(picture->get_Handle(&handle)) || !handle) {
    return nullptr;
  }
  // The picture destroys its own bitmap when released, so the caller gets a copy; the zero sizes
  // keep the original dimensions.
  return static_cast<HBITMAP>(CopyImage(reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(handle)),
                                        IMAGE_BITMAP, 0, 0, 0));
}

// Decodes the block, which the stream takes over and frees; null when that fails.
HBITMAP DecodePicture(HGLOBAL block, DWORD size) {
  IStream* stream = nullptr;
  // TRUE makes the stream's final release free the block. Without a stream the block is still
  // owned here.
  if (FAILED(CreateStreamOnHGlobal(block, TRUE, &stream))) {
    GlobalFree(block);
    return nullptr;
  }
  HBITMAP bitmap = nullptr;
  IPicture* picture = nullptr;
  if (SUCCEEDED(OleLoadPicture(stream, static_cast<LONG>(size), FALSE, IID_IPicture,
                               reinterpret_cast<void**>(&picture))) &&
      picture) {
    bitmap = CopyPictureBitmap(picture);
    picture->Release();
  }
  stream->Release();
  return bitmap;
}

}  // namespace

bool LoadBackgroundPicture(HINSTANCE instance, BackgroundPicture* picture) {
  *picture = BackgroundPicture();
  DWORD size = 0;
  HGLOBAL block = CopyResourceToMemory(instance, IDR_BACKGROUND_PICTURE, SETUP_PICTURE_TYPE,
                                       &size);
  if (!block) return false;
  HRESULT com = CoInitialize(nullptr);
  HBITMAP bitmap = DecodePicture(block, size);
  // Only a successful CoInitialize is paired, S_FALSE included. The bitmap is a GDI object and
  // outlives COM.
  if (SUCCEEDED(com)) CoUninitialize();
  BITMAP description = {};
  if (!bitmap || !GetObjectA(bitmap, sizeof description, &description) ||
      description.bmHeight <= 0) {
    if (bitmap) DeleteObject(bitmap);
    return false;
  }
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) {
    DeleteObject(bitmap);
    return false;
  }
  picture->dc = dc;
  picture->bitmap = bitmap;
  picture->previousBitmap = SelectObject(dc, bitmap);
  picture->width = description.bmWidth;
  picture->height = description.bmHeight;
  // The height is known to be above zero here. 1600 x 900 gives about 1.78, where integer division
  // would give 1.
  picture->aspect = static_cast<double>(picture->width) / picture->height;
  return true;
}

void ReleaseBackgroundPicture(BackgroundPicture* picture) {
  if (picture->dc) {
    // A bitmap cannot be deleted while selected into a context, so the context's original one goes
    // back first.
    SelectObject(picture->dc, picture->previousBitmap);
    DeleteDC(picture->dc);
  }
  if (picture->bitmap) DeleteObject(picture->bitmap);
  *picture = BackgroundPicture();
}
