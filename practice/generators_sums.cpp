// Generators of sums of three and four numbers.
#include "practice/generators.h"

namespace pelorin {

GeneratorFn sumGenerator(GeneratorId id)
{
    (void)id;
    return nullptr;
}

}  // namespace pelorin
