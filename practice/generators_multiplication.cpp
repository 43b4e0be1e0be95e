// Generators of multiplication.
#include "practice/generators.h"

namespace pelorin {

GeneratorFn multiplicationGenerator(GeneratorId id)
{
    (void)id;
    return nullptr;
}

}  // namespace pelorin
