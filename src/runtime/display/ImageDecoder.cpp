/*
 * Recognises picture formats by their leading bytes and holds one process-wide decoder, made as a
 * PngDecoder on first use and replaceable through install().
 */
#include "runtime/display/ImageDecoder.h"

#include "runtime/display/PngDecoder.h"

namespace rt {

namespace {
std::shared_ptr<const ImageDecoder>& slot() {
    static std::shared_ptr<const ImageDecoder> d;
    return d;
}
}  // namespace

ImageDecoder::Format ImageDecoder::sniff(const std::string& bytes) {
    if (bytes.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) == 0) return Format::Png;
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0) return Format::Jpeg;
    return Format::None;
}

std::shared_ptr<const ImageDecoder> ImageDecoder::current() {
    // Installing null brings the PNG decoder back on the next call.
    if (!slot()) slot() = std::make_shared<PngDecoder>();
    return slot();
}

void ImageDecoder::install(std::shared_ptr<const ImageDecoder> decoder) {
    slot() = std::move(decoder);
}

}  // namespace rt
