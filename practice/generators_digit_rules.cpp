// Generators of addition and subtraction with digit and boundary rules.
#include "practice/generators.h"

namespace pelorin {

GeneratorFn digitRuleGenerator(GeneratorId id)
{
    (void)id;
    return nullptr;
}

}  // namespace pelorin
