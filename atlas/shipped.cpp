// The shipped atlas, read once.
#include "atlas/shipped.h"

#include "atlas/reader.h"

namespace ridgecal::atlas {

const Atlas& shipped() {
    static const Atlas atlas = prepared(readAtlas(shippedText()));
    return atlas;
}

}  // namespace ridgecal::atlas
