// Generators of decimals.
#include "practice/generators.h"

namespace pelorin {

GeneratorFn decimalGenerator(GeneratorId id)
{
    (void)id;
    return nullptr;
}

}  // namespace pelorin
