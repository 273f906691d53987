// What the window's buttons do with its fields (forms/common/work_form.h),
// over the controls of its table (layout.h).
#pragma once

#include "forms/common/work_form.h"

namespace tirasol::latlongtoutm {

extern const WorkForm form;

}  // namespace tirasol::latlongtoutm
