// Pictures of the data blocks and the sprite drawing into the back buffer.
// A ".lle" picture (`Picture`) is run-coded: 16-bit width and height, then
// one record per row (n = 0 transparent, n = 1 `width` opaque pixels, n >= 2
// that many minus one runs of skip, len and len pixels). A ".raw" picture is
// a 4-byte header and then rows of pixels. Pictures are used in place.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/media/block/data_block.h"
#include "game/media/picture/pixel.h"

// The first byte of a ".lle" picture inside its block.
struct Picture;

// Each draws `pic` with its top-left corner at (x, y) into a 240 x 320
// buffer, clipping to it. Nothing is drawn for a null picture. A run passing
// the row's width ends the drawing of that picture, so a damaged picture
// never writes outside its own rows.
void DrawPicture(uint16_t* dest, int x, int y, const Picture* pic);
// Each channel becomes (destination + picture) / 2.
void DrawPictureBlended(uint16_t* dest, int x, int y, const Picture* pic);
// Each channel becomes tint x picture / 32 (green / 64), or the tint itself
// where the picture's channel equals it.
void DrawPictureTinted(uint16_t* dest, int x, int y, const Picture* pic, uint16_t tint);

int PictureWidth(const Picture* pic);
int PictureHeight(const Picture* pic);

// The bytes a ".lle" picture occupies, walking its rows within `avail`
// bytes; 0 when a row record or run would pass `avail` or a run would pass
// the picture's width. Pictures from files are checked this way once, at
// look-up, so drawing never reads past them.
size_t PictureBytes(const uint8_t* bytes, size_t avail);
// `bytes` as a picture when PictureBytes accepts it, else null.
const Picture* PictureFromBytes(const uint8_t* bytes, size_t avail);
// Looks a ".lle" picture up in a block of `blockSize` bytes and checks it.
const Picture* FindPicture(const DataBlock* block, size_t blockSize, const char* name);

// Copies a ".raw" picture of `rawWidth` pixels a row over the back buffer:
// 240 pixels of each row from column `fromX` on (a 480-wide picture holds
// two screens side by side). Only rows whose pixels lie within `rawBytes`
// are copied; returns the rows copied.
int DrawRawPicture(uint16_t* dest, const uint8_t* raw, size_t rawBytes, int rawWidth = kScreenWidth, int fromX = 0);
