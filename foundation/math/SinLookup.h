#pragma once

// Trigonometry from a table, to a hundredth of a degree and six decimal places. Any finite angle will do.
namespace SinLookup {

float Sin(float deg);
float Cos(float deg);
// Infinite where the table's cosine is 0.
float Tan(float deg);

float SinWithRadian(float radian);
float CosWithRadian(float radian);
float TanWithRadian(float radian);

} // namespace SinLookup
