// Course pictures (Windows bitmaps stored in course chunks) turned into 16-bit
// pixels for the start screens and into bitmaps for the platform's drawing.
#pragma once

#include <cstddef>
#include <cstdint>

// Draws the bitmap into a 16-bit surface of its size and copies its rows,
// packed at the picture's width, into `pixels` (room for `capacity` pixels).
// A picture wider than 240 or with more pixels than fit keeps only its left
// 240 columns and the top rows that fit. False when the bitmap cannot be
// read or drawn; *width and *height receive the size kept.
bool CoursePictureToPixels(const uint8_t* bytes, size_t size, uint16_t* pixels, size_t capacity, int* width,
                           int* height);
