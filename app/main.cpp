#include "runtime/core/Trace.h"
int main() { rt::trace("emberlorn"); return 0; }
