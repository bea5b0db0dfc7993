// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Start-up loading of the template pictures built into the program.
#include "EdgeTemplates.h"

#include "model/PuzzleModel.h"
#include "platform/raster/BmpReader.h"
#include "platform/raster/TextMark.h"

#include <cstdint>
#include <span>

namespace tasselio::resources {
extern const std::span<const std::uint8_t> bodyTemplateBmp;
extern const std::span<const std::uint8_t> verticalEdgesBmp;
extern const std::span<const std::uint8_t> horizontalEdgesBmp;
} // namespace tasselio::resources

namespace tasselio {
namespace {

bool loadOne(Bitmap& target, std::span<const std::uint8_t> data, std::int32_t width,
             std::int32_t height, const char* name, TemplateFailure* failure) {
    std::string why;
    auto bitmap = readBmp(data, &why);
    // The size is looked at only when a bitmap came back; one that decodes well but has other
    // dimensions is refused too.
    if (!bitmap || bitmap->width() != width || bitmap->height() != height) {
        // A caller may pass null when it does not need the reason. Otherwise it gets the picture's
        // name with either the size message or the reader's own text.
        if (failure)
            *failure = {name,
                        bitmap ? TASSELIO_TEXT("tasselio::BmpReader", "dimensioni errate") : why};
        return false;
    }
    // Reached only after both checks, so a refused picture leaves target as it was.
    target = std::move(*bitmap);
    return true;
}

} // namespace

bool loadEdgeTemplates(PuzzleModel& model, TemplateFailure* failure) {
    model.scaledTemplates.sizeUnit = 0; // shrunk from the old pictures
    // Loading stops at the first failure, which is the one reported. Pictures loaded before it
    // stay in the model: if the vertical edges fail, the body is already replaced and the
    // horizontal edges are untouched.
    return loadOne(model.bodyTemplate, resources::bodyTemplateBmp, templateBoxSize, templateBoxSize,
                   "body", failure) &&
           loadOne(model.verticalEdgeTemplates, resources::verticalEdgesBmp, 200, 320, "vertical",
                   failure) &&
           loadOne(model.horizontalEdgeTemplates, resources::horizontalEdgesBmp, 320, 200,
                   "horizontal", failure);
}

} // namespace tasselio
