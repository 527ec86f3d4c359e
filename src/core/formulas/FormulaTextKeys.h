/*
 * Gives readable names to the string table entries that label a calculator window.
 * FormulaCalculator hands them to its Text method, mostly while it builds the pages, and later for
 * result units, errors and the slip warning. The ids run without a gap from IDS_0 to IDS_80, and
 * each must have its entry in the tables.
 */
#pragma once
// The keys of the formula calculators' string tables. Both windows use the same keys, so the
// English and the metric table differ only in their texts.

namespace fvx::formula_text {

inline constexpr char Caption[] = "IDS_0";
// Page captions, in the order in which BuildPages creates the pages.
inline constexpr char PagePower[] = "IDS_1";
inline constexpr char PageTorque[] = "IDS_2";
inline constexpr char PageMotor[] = "IDS_3";
inline constexpr char PageOhm[] = "IDS_4";
inline constexpr char PageAc[] = "IDS_5";
// The navigation and calculate buttons take a caption and a hint; help and close have a caption
// only.
inline constexpr char GoBack[] = "IDS_6";
inline constexpr char GoBackHint[] = "IDS_7";
inline constexpr char Next[] = "IDS_8";
inline constexpr char NextHint[] = "IDS_9";
inline constexpr char Help[] = "IDS_10";
inline constexpr char Close[] = "IDS_11";
inline constexpr char Calculate[] = "IDS_12";
inline constexpr char CalculateHint[] = "IDS_13";

inline constexpr char HeadingFan[] = "IDS_14";
inline constexpr char HeadingPump[] = "IDS_15";
inline constexpr char HeadingRotating[] = "IDS_16";
inline constexpr char HeadingLinear[] = "IDS_17";
// Heads two groups, torque from power and torque from force.
inline constexpr char HeadingTorque[] = "IDS_18";
inline constexpr char HeadingAcceleration[] = "IDS_19";
inline constexpr char HeadingSynchronous[] = "IDS_20";
inline constexpr char HeadingSlip[] = "IDS_21";
inline constexpr char HeadingResistance[] = "IDS_22";
inline constexpr char HeadingCurrent[] = "IDS_23";
inline constexpr char HeadingVoltage[] = "IDS_24";
inline constexpr char HeadingThreePhase[] = "IDS_25";

// Row captions are shared wherever the quantity is the same: this one serves both the fan and the
// pump.
inline constexpr char Flow[] = "IDS_26";
inline constexpr char Pressure[] = "IDS_27";
inline constexpr char FanEfficiency[] = "IDS_28";
inline constexpr char SpecificGravity[] = "IDS_29";
inline constexpr char PumpEfficiency[] = "IDS_30";
inline constexpr char Torque[] = "IDS_31";
inline constexpr char Speed[] = "IDS_32";
inline constexpr char Force[] = "IDS_33";
inline constexpr char Velocity[] = "IDS_34";
inline constexpr char Power[] = "IDS_35";
inline constexpr char Radius[] = "IDS_36";
inline constexpr char FullLoadTorque[] = "IDS_37";
inline constexpr char BreakdownTorque[] = "IDS_38";
inline constexpr char LockedRotorTorque[] = "IDS_39";
inline constexpr char Frequency[] = "IDS_40";
inline constexpr char Poles[] = "IDS_41";
// The namespace fvx also has a function of this name, so the keys are reached through their own
// namespace.
inline constexpr char SynchronousSpeed[] = "IDS_42";
inline constexpr char FullLoadSpeed[] = "IDS_43";
inline constexpr char Voltage[] = "IDS_44";
inline constexpr char Current[] = "IDS_45";
inline constexpr char Resistance[] = "IDS_46";
inline constexpr char PowerFactor[] = "IDS_47";
inline constexpr char Efficiency[] = "IDS_48";
inline constexpr char SelectCalculation[] = "IDS_49";

// Fan and pump flow have separate unit texts although they share a caption, so each can show its
// own unit.
inline constexpr char FanFlowUnit[] = "IDS_50";
inline constexpr char PumpFlowUnit[] = "IDS_51";
inline constexpr char GravityUnit[] = "IDS_52";
inline constexpr char TorqueUnit[] = "IDS_53";
inline constexpr char SpeedUnit[] = "IDS_54";
inline constexpr char ForceUnit[] = "IDS_55";
inline constexpr char VelocityUnit[] = "IDS_56";
inline constexpr char PowerUnit[] = "IDS_57";
inline constexpr char RadiusUnit[] = "IDS_58";
inline constexpr char FrequencyUnit[] = "IDS_59";
inline constexpr char VoltUnit[] = "IDS_60";
inline constexpr char AmpUnit[] = "IDS_61";
inline constexpr char OhmUnit[] = "IDS_62";
// Kept apart from PowerUnit, so the three-phase power can carry a different unit in the same
// window.
inline constexpr char ThreePhasePowerUnit[] = "IDS_63";

// Lists: one item a line.
inline constexpr char FanPressureUnits[] = "IDS_64";
// The chosen position is passed on as a number, so the order of the lines must match the unit enum
// of the formula that receives it.
inline constexpr char PumpPressureUnits[] = "IDS_65";
// The order of these lines must match ThreePhaseQuantity, because the position is cast to it.
inline constexpr char ThreePhaseChoices[] = "IDS_66";

// Result units; each begins with a blank.
inline constexpr char PowerResult[] = "IDS_67";
// Shared by all three torque groups.
inline constexpr char TorqueResult[] = "IDS_68";
inline constexpr char SpeedResult[] = "IDS_69";
inline constexpr char SlipResult[] = "IDS_70";
inline constexpr char OhmResult[] = "IDS_71";
inline constexpr char AmpResult[] = "IDS_72";
inline constexpr char VoltResult[] = "IDS_73";
// The three-phase choice picks one of these four; efficiency and power factor are shown without a
// unit.
inline constexpr char ThreePhaseAmpResult[] = "IDS_74";
inline constexpr char ThreePhaseHorsePowerResult[] = "IDS_75";
inline constexpr char ThreePhaseKilowattResult[] = "IDS_76";
inline constexpr char ThreePhaseKvaResult[] = "IDS_77";

// Used for torque from power, acceleration torque and slip; the other formulas show Error.
inline constexpr char ErrorMark[] = "IDS_78";
inline constexpr char Error[] = "IDS_79";
inline constexpr char SlipWarning[] = "IDS_80";

}  // namespace fvx::formula_text
