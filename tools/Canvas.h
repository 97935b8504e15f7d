// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// A small RGB picture that shapes are painted into. Pixel (x, y) has its centre at
// (x + 0.5, y + 0.5); y grows downwards, as in the BMP pictures the program shows.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// A shape answers whether a point lies inside it.
using Shape = std::function<bool(double x, double y)>;

class Canvas {
public:
    Canvas(int width, int height, Rgb background);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgb colour) { pixels_[Index(x, y)] = colour; }

    // Paints every pixel whose centre lies inside the shape: hard edges, exact colours.
    void Fill(const Shape& shape, Rgb colour);
    // Paints with 4 x 4 samples per pixel, blending into what is there: smooth edges.
    void FillSmooth(const Shape& shape, Rgb colour);
    // Paints the pixels of the shape that touch a pixel outside it (or the picture's edge).
    void Outline(const Shape& shape, Rgb colour);

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};
