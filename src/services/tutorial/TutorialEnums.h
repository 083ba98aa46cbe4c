#pragma once

namespace Quorvane {

/// The steps of the tutorial. The preferences store the numbers.
enum class TutorialEnums {
    Undefined,
    // clang-format off
    step_1, step_2, step_3, step_4, step_5, step_6, step_7, step_8, step_9, step_10,
    step_11, step_12, step_13, step_14, step_15, step_16, step_17, step_18, step_19, step_20,
    step_21, step_22, step_23, step_24, step_25, step_26, step_27, step_28, step_29, step_30,
    step_31, step_32, step_33, step_34, step_35, step_36, step_37, step_38, step_39, step_40,
    // clang-format on
    Finished,
    step_1_1,
    step_17_1_QRemind,
    step_19_workshop_1,
};

}  // namespace Quorvane
