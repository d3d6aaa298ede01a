/*
 * Turns a picture into an indexed one by letting libimagequant choose the palette and map the
 * pixels, then copying both into a QImage. When a colour is reserved, it is pinned in the palette
 * beforehand and each pixel is checked against the source afterwards, so that its entry marks
 * exactly the pixels of that colour. Failure to quantize or to keep the reserved colour throws a
 * runtime_error.
 */
#include "Quantizer.h"

#include <libimagequant.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// One overload for each libimagequant handle, so a single deleter type serves the three
// unique_ptrs and the handles are freed on a throw as well.
struct LiqDeleter
{
    void operator()(liq_attr* p) const { liq_attr_destroy(p); }
    void operator()(liq_image* p) const { liq_image_destroy(p); }
    void operator()(liq_result* p) const { liq_result_destroy(p); }
};

int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    const int da = qAlpha(a) - qAlpha(b);
    return dr * dr + dg * dg + db * db + da * da;
}

int nearestOther(const QList<QRgb>& table, QRgb colour, int excluded)
{
    int best = -1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < table.size(); ++i) {
        const int d = distance(table[i], colour);
        if (i != excluded && d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

QImage quantize(const QImage& image, int maxColours, std::optional<QRgb> reserved)
{
    // RGBA8888 has the byte order the library reads. The library keeps a pointer to these pixels,
    // so this image must outlive the input handle made from it.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    const int w = rgba.width(), h = rgba.height();
    std::unique_ptr<liq_attr, LiqDeleter> attr(liq_attr_create());
    liq_set_max_colors(attr.get(), maxColours);
    liq_set_speed(attr.get(), 3);
    std::unique_ptr<liq_image, LiqDeleter> input(
        liq_image_create_rgba(attr.get(), rgba.constBits(), w, h, 0));
    if (reserved)
        liq_image_add_fixed_color(input.get(),
            liq_color { uchar(qRed(*reserved)), uchar(qGreen(*reserved)), uchar(qBlue(*reserved)),
                uchar(qAlpha(*reserved)) });
    liq_result* raw = nullptr;
    if (liq_image_quantize(input.get(), attr.get(), &raw) != LIQ_OK)
        throw std::runtime_error("libimagequant could not quantize the picture");
    std::unique_ptr<liq_result, LiqDeleter> result(raw);
    liq_set_dithering_level(result.get(), 0.0f);

    std::vector<uchar> indices(size_t(w) * size_t(h));
    liq_write_remapped_image(result.get(), input.get(), indices.data(), indices.size());
    const liq_palette* palette = liq_get_palette(result.get());

    QList<QRgb> table;
    int reservedIndex = -1;
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color& c = palette->entries[i];
        QRgb colour = qRgba(c.r, c.g, c.b, c.a);
        if (reserved && colour == *reserved) {
            // The first match becomes the reserved entry. A later duplicate has the lowest bit of
            // its blue flipped, which is invisible but makes the two entries differ.
            if (reservedIndex < 0)
                reservedIndex = int(i);
            else
                colour ^= 1; // a second entry of the reserved colour would leak it into the card
        }
        table.append(colour);
    }
    if (reserved && reservedIndex < 0)
        throw std::runtime_error("libimagequant dropped the reserved colour");

    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(w, h, QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < h; ++y) {
        // QImage pads each row to a multiple of four bytes while the index buffer is packed, so 71
        // pixels take 72 bytes here and rows are copied one by one.
        uchar* line = out.scanLine(y);
        const auto* source = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            int index = indices[size_t(y) * size_t(w) + size_t(x)];
            if (reserved) {
                // Compares the source pixel, alpha included, not the mapped one. A nearly equal
                // colour may have been mapped to the reserved entry, and it is moved to the
                // closest other entry.
                const bool isKey = source[x] == *reserved;
                if (isKey)
                    index = reservedIndex;
                else if (index == reservedIndex)
                    index = nearestOther(table, source[x], reservedIndex);
            }
            line[x] = uchar(index);
        }
    }
    return out;
}
