#pragma once
// The dynamic properties through which controls of different layers tell one
// another what they need, so that none needs the class of the other. Each is
// named here alone.

namespace WidgetProperty {

// A control's own colour, a TColor held as uint (see ParentColor.h).
inline constexpr char Color[] = "Color";

// A control's position in its window's tab order, an int (see
// TControl::SetTabOrder and TForm::ApplyTabOrder).
inline constexpr char TabOrder[] = "TabOrder";

// The area a container gives the children aligned to fill it, a QRect in the
// container's coordinates (see TPanel::AlignRect); without it they fill the
// whole container.
inline constexpr char AlignRect[] = "AlignRect";

} // namespace WidgetProperty
