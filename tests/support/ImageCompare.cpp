/*
 * Converts both pictures to premultiplied ARGB and walks them pixel by pixel, gathering how many
 * pixels differ, the largest channel step, where the first step beyond kRoundingSteps lies, and a
 * PSNR of the colour channels. DrawnAlike turns that result into a gtest assertion with these
 * numbers in its message. PixelsAlike applies the same tolerance to single pixels, while
 * ShowsPanelOutlineAt and OneColour test pixels for exact equality.
 */
#include "support/ImageCompare.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The largest difference of one channel of two premultiplied pixels.
int LargestChannelDifference(QRgb p, QRgb q) {
  // Alpha counts here as well as colour, and each channel lies in 0 to 255, so the result does
  // too.
  return std::max({std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                   std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
}

// "(x, y)". Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about a literal
// put in front of a std::string with operator+.
std::string PointText(int x, int y) {
  std::string text = "(";
  text += std::to_string(x);
  text += ", ";
  text += std::to_string(y);
  text += ")";
  return text;
}

}  // namespace

ImageDifference CompareImages(const QImage& a, const QImage& b) {
  const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ImageDifference difference;
  if (left.size() != right.size()) {
    // Not one picture: every pixel of the larger counts as differing by all it can.
    difference.differingPixels = std::max(left.width() * left.height(), right.width() * right.height());
    difference.pixelsBeyondRounding = difference.differingPixels;
    difference.largest = 255;
    difference.firstBeyondRounding = PointText(0, 0);
    return difference;
  }
  double squares = 0;
  for (int y = 0; y < left.height(); ++y) {
    const auto* leftLine = reinterpret_cast<const QRgb*>(left.constScanLine(y));
    const auto* rightLine = reinterpret_cast<const QRgb*>(right.constScanLine(y));
    for (int x = 0; x < left.width(); ++x) {
      const QRgb p = leftLine[x];
      const QRgb q = rightLine[x];
      // Only the colour channels feed the sum, so alpha does not enter the PSNR; the squares are
      // summed as doubles.
      for (int channel : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
        squares += double(channel) * channel;
      }
      const int largest = LargestChannelDifference(p, q);
      if (largest == 0) continue;
      ++difference.differingPixels;
      difference.largest = std::max(difference.largest, largest);
      // The post-increment yields the old count, so the position is kept only for the first such
      // pixel in row order.
      if (largest > kRoundingSteps && difference.pixelsBeyondRounding++ == 0) {
        difference.firstBeyondRounding = PointText(x, y);
      }
    }
  }
  // The mean squared error is taken per colour sample. For a 1 x 1 picture with one channel off by
  // 255, mean = 255²/3, and the PSNR is 10·log10(3) ≈ 4.77 dB.
  const double mean = squares / (3.0 * left.width() * left.height());
  difference.peakSignalToNoise =
      mean == 0 ? std::numeric_limits<double>::infinity() : 10.0 * std::log10(255.0 * 255.0 / mean);
  return difference;
}

bool PixelsAlike(QRgb a, QRgb b) {
  // Both pixels are premultiplied first, so two fully transparent pixels of different colours both
  // become 0 and count as alike.
  return LargestChannelDifference(qPremultiply(a), qPremultiply(b)) <= kRoundingSteps;
}

bool ShowsPanelOutlineAt(const QImage& picture, const QRect& area) {
  // The whole area must lie inside the picture, or every pixel read below would be out of range.
  if (!picture.rect().contains(area)) return false;
  // The outline colour is taken from the bottom-left corner. The top edge is never compared, only
  // both sides and the bottom.
  const QRgb edge = picture.pixel(area.bottomLeft());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    if (picture.pixel(area.left(), y) != edge || picture.pixel(area.right(), y) != edge) return false;
  }
  for (int x = area.left(); x <= area.right(); ++x) {
    if (picture.pixel(x, area.bottom()) != edge) return false;
  }
  // The points one pixel inside the top-left and bottom-right corners must stand off from the
  // outline by more than rounding.
  return !PixelsAlike(picture.pixel(area.left() + 1, area.top() + 1), edge) &&
         !PixelsAlike(picture.pixel(area.right() - 1, area.bottom() - 1), edge);
}

::testing::AssertionResult DrawnAlike(const QImage& expected, const QImage& actual) {
  // Sizes are checked here so the message can name both sizes. CompareImages would instead report
  // every pixel as differing.
  if (expected.size() != actual.size()) {
    return ::testing::AssertionFailure()
           << "the sizes differ: " << expected.width() << " x " << expected.height() << " against "
           << actual.width() << " x " << actual.height();
  }
  const ImageDifference difference = CompareImages(expected, actual);
  if (difference.pixelsBeyondRounding > 0) {
    return ::testing::AssertionFailure()
           << difference.pixelsBeyondRounding << " pixels differ by more than " << kRoundingSteps
           << " steps, the first at " << difference.firstBeyondRounding << ", by up to "
           << difference.largest;
  }
  return ::testing::AssertionSuccess() << "alike within rounding: " << difference.differingPixels
                                       << " pixels differ, by at most " << difference.largest << " steps";
}

bool OneColour(const QImage& image) {
  // A null image counts as one colour. For any other image a single rounding step already makes it
  // two colours, since pixels are compared exactly.
  if (image.isNull()) return true;
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != first) return false;
    }
  }
  return true;
}
