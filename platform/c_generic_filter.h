#pragma once
// Filters of the two-pass image scaler: a weight for a distance in source pixels.

class CGenericFilter
{
  public:
    explicit CGenericFilter(double width) : filter_width(width) {}
    virtual ~CGenericFilter() = default;
    // The weight of a source pixel at `distance` from the sampled position.
    virtual double filter(double distance) const = 0;

    double filter_width; // the filter's reach in source pixels
};

// The tent: width - |d| inside the reach, 0 outside (bilinear interpolation).
class CBilinearFilter : public CGenericFilter
{
  public:
    CBilinearFilter() : CGenericFilter(1.0) {}
    double filter(double distance) const override
    {
        const double d = distance < 0 ? -distance : distance;
        return d < filter_width ? filter_width - d : 0.0;
    }
};
