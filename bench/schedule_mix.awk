# A generated schedule of n motors (awk -v n=N -f schedule_mix.awk): the mix
# of batch.sh (ratings in tenths, long runs cut back for large motors so that
# the minimum always fits); every eighth rating is written as a fraction,
# every fifth description holds a comma and needs quotes.
BEGIN {
    fractions[1] = "1/2"; fractions[2] = "3/4"; fractions[3] = "1-1/2"; fractions[4] = "7 1/2"
    print "tag,description,hp,feet"
    for (i = 0; i < n; i++) {
        tenths = (i * 3643) % 5001
        span = 4991
        if (tenths > 0) {
            most = int(6000000 / (1.7 * tenths)) - 9
            if (most < span) span = most
        }
        if (i % 8 == 7) hp = fractions[1 + int(i / 8) % 4]
        else hp = sprintf("%d.%d", int(tenths / 10), tenths % 10)
        if (i % 5 == 0) description = sprintf("\"Pump %d, line %d\"", i % 97, i % 13)
        else description = sprintf("Fan %d", i % 89)
        printf "M%07d,%s,%s,%d\n", i, description, hp, 10 + (i * 7919) % span
    }
}
