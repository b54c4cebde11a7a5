# The mix of the chain benchmark (motor_mix.hpp) for the whole-process
# benchmarks, read with -f before the program that uses it: motor i's rating
# in tenths of a horsepower (0 to 500 hp), and its length (10 to 5000 ft),
# long runs cut back for large motors so that the minimum always fits.
function mix_tenths(i) {
    return (i * 3643) % 5001
}
function mix_feet(i, tenths,    span, most) {
    span = 4991
    if (tenths > 0) {
        most = int(6000000 / (1.7 * tenths)) - 9
        if (most < span) span = most
    }
    return 10 + (i * 7919) % span
}
