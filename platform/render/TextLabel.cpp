#include "platform/render/TextLabel.h"

namespace plat {

PLAT_DEFINE_TYPE(TextLabel,
                 t.field("text", &TextLabel::text)
                     .field("size", &TextLabel::size)
                     .field("color", &TextLabel::color)
                     .oneOf("alignment", &TextLabel::alignment, {"left", "center", "right"})
                     .field("bold", &TextLabel::bold)
                     .field("order", &TextLabel::order))

}  // namespace plat
