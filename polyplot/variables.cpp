// SPDX-License-Identifier: MIT
#include "variables.h"

#include "arithmetic.h"
#include "lesson.h"

namespace polyplot {

using screen::PnErrSetCal;
using screen::PnFXy;

float Variables::KAN(float I) const
{
    const float u = PnErrSetCal(PnErrSetCal(I - lesson::originX) / MM);
    float sum = PnErrSetCal(A * PnErrSetCal(PnFXy(u, 4)));
    sum = PnErrSetCal(sum + PnErrSetCal(B * PnErrSetCal(PnFXy(u, 3))));
    sum = PnErrSetCal(sum + PnErrSetCal(C * PnErrSetCal(PnFXy(u, 2))));
    sum = PnErrSetCal(sum + PnErrSetCal(D * u));
    sum = PnErrSetCal(sum + E);
    return PnErrSetCal(lesson::originY - PnErrSetCal(sum * lesson::yUnit));
}

} // namespace polyplot
