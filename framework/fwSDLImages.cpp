/*
 * Owning list of images; destruction deletes each one through fwObjectList's Clear.
 */
#include "fwSDLImages.h"

fwSDLImages::~fwSDLImages() = default;
