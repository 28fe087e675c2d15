// The owning list of images: deleting the list deletes its images.
#pragma once

#include "fwObjectList.h"

class fwSDLImages : public fwObjectList {
public:
    ~fwSDLImages() override;
};
