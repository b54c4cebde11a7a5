# A generated schedule of n motors (awk -v n=N -f motor_mix.awk -f
# schedule_mix.awk): every eighth rating is written as a fraction, every
# fifth description holds a comma and needs quotes.
BEGIN {
    fractions[1] = "1/2"; fractions[2] = "3/4"; fractions[3] = "1-1/2"; fractions[4] = "7 1/2"
    print "tag,description,hp,feet"
    for (i = 0; i < n; i++) {
        tenths = mix_tenths(i)
        if (i % 8 == 7) hp = fractions[1 + int(i / 8) % 4]
        else hp = sprintf("%d.%d", int(tenths / 10), tenths % 10)
        if (i % 5 == 0) description = sprintf("\"Pump %d, line %d\"", i % 97, i % 13)
        else description = sprintf("Fan %d", i % 89)
        printf "M%07d,%s,%s,%d\n", i, description, hp, mix_feet(i, tenths)
    }
}
