#include "runtime/display/Create.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"
#include "runtime/display/Bitmap.h"
int main(){ auto c = rt::make<rt::MovieClip>(); rt::Runtime::instance().stage().addChild(c); rt::Runtime::instance().tick(); return 0; }
