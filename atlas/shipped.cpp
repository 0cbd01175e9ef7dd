// The shipped atlas, viewed once.
#include "atlas/shipped.h"

namespace ridgecal::atlas {

const AtlasView& shipped() {
    static const AtlasView atlas = unpack({shippedBytes, shippedSize});
    return atlas;
}

}  // namespace ridgecal::atlas
