// The markers around the resource rows on Windows: the linker sorts .rdata$zakon_resources$a
// before the rows ($m) and $z after them. They live in a file of their own, so the compiler
// cannot see that they are two different objects and treat a walk between them as endless.
#include "platform/resources/Resources.h"

extern "C" {
__attribute__((used, section(".rdata$zakon_resources$a"))) extern const TResourceEntry zakon_resources_begin[1] = {};
__attribute__((used, section(".rdata$zakon_resources$z"))) extern const TResourceEntry zakon_resources_end[1] = {};
}
