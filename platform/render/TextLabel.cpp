/*
 * Describes the label's members to the type system by name, tying `size` and `order` to shared
 * limits and `alignment` to its three allowed words.
 */
#include "platform/render/TextLabel.h"
#include "platform/core/TypeBuilder.h"

namespace plat {

PLAT_DEFINE_TYPE(TextLabel,
                 t.field("text", &TextLabel::text)
                     .within("size", &TextLabel::size, limits::kSize)
                     .field("color", &TextLabel::color)
                     .oneOf("alignment", &TextLabel::alignment, {"left", "center", "right"})
                     .field("bold", &TextLabel::bold)
                     .within("order", &TextLabel::order, limits::kOrder))

}  // namespace plat
