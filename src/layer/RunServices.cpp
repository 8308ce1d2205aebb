/*
 * Closes the shared dialog; before one is set, does nothing.
 */
#include "src/layer/RunServices.h"

#include "src/layer/AlertLayer.h"

void RunServices::onQuitCancelOnlyClose() {
  if (exitDialog) exitDialog->close();
}
