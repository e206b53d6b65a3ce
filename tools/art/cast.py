"""Who is who: the hero's armors and the other people, as builds and outfits."""

from person import Build, outfit

HERO = Build(280)

# The hero himself, under every armor.
HERO_BASE = dict(skin='#FFD9B8', hair='#A5562C', eye='#2F63B8')

# (skin, face picture, portrait colour, outfit) in the rig's skin order.
HERO_ARMORS = [
    ('mdefault', 0, '#3A7BD5', dict(cuff='#F4EEDC', scarf='#E2574C')),
    ('guard', 1, '#A9A9A9', dict(head='guard', top='#77828F', top2='#9AA6B4', collar='round', plate='#B4BECB',
                                 pauldron='#B4BECB', cuff='#B4BECB', glove='#8C96A4', greave='#B4BECB',
                                 pants='#5E6874', boots='#565E6A', belt='#5A3A22', buckle='#D8DEE6')),
    ('soldier', 2, '#4682B4', dict(head='soldier', top='#4682B4', plate='#C0CAD6', pauldron='#C0CAD6',
                                   pauldron_style='layered', strips='#8A5A34', cape='#C8343C', cuff='#C0CAD6',
                                   greave='#C0CAD6', pants='#3A5E86', boots='#8A5A34', belt='#6A4024',
                                   collar='round', top2='#D8343C')),
    ('viking', 10, '#8B6914', dict(head='viking', top='#9A7434', collar='fur', top2='#D9CCB0', pauldron='#8C6A4A',
                                   pauldron_style='fur', belt='#4A2E1A', buckle='#FFD24A', pants='#6A5034',
                                   boots='#5A4028', boot_cuff='#D9CCB0', cuff='#6A4A2A', sleeve='#7A5A2E',
                                   hem_len=4, trim='#6A4A2A')),
    ('suit', 5, '#2A2A2A', dict(top='#353843', collar='shirt', top2='#FFFFFF', tie='#D8343C', pants='#2E3038',
                                boots='#1E1E26', sole='#101014', glove='#FFFFFF', cuff='#FFFFFF', belt=None,
                                hair_style='slick', glasses='#2A2A38', mouth='smirk', emblem='#FFD24A',
                                emblem_kind='buttons')),
    ('duncan', 3, '#B8860B', dict(head='duncan', top='#8A5A2A', plate='#E0A838', pauldron='#E0A838',
                                  pauldron_gem='#46B3FF', greave='#E0A838', cuff='#E0A838', glove='#8A5A2A',
                                  pants='#6A4A2A', boots='#6A3E1E', belt='#5A3418', buckle='#FFD24A',
                                  cape='#8A3B1E', collar='round', top2='#C9A271')),
    ('leather', 4, '#8B5A2B', dict(head='wolf', pelt='#8C6A4A', top='#8B5A2B', collar='fur', top2='#C8AE8C',
                                   pauldron='#8C6A4A', pauldron_style='fur', sleeve_len='short',
                                   sleeve='#8B5A2B', cuff='#6A4028', belt='#4A2E1A', pants='#6A4A34',
                                   boots='#5A3A24', boot_cuff='#C8AE8C', hem_len=2)),
    ('devil', 19, '#4B0000', dict(head='devil', top='#5A1020', plate='#3A1428', plate2='#6A2030', trim='#FFD24A',
                                  pauldron='#2A1424', pauldron_style='wing', spikes='#C8B8C8', tail='devil',
                                  sleeve='#3A1428', glove='#2A1424', cuff='#6A2030', pants='#2A1424',
                                  boots='#1E0E18', greave='#5A1828', emblem='#FF4F6D', belt='#1E0E18',
                                  buckle='#FFD24A', collar='round', top2='#2A1424')),
    ('berserk', 6, '#8B0000', dict(head='berserk', hair_style='messy', top='#8B1A1A', sleeve_len='short',
                                   sleeve='#5A3A2A', collar='fur', top2='#5A4032', pauldron='#6A707A',
                                   spikes='#D8DEE6', cuff='#6A707A', belt='#3A2418', buckle='#B8C0CA',
                                   pants='#4A3428', boots='#3A2418', boot_cuff='#5A4032', sash='#3A2418',
                                   mouth='grin')),
    ('assassin', 7, '#2F2F4F', dict(head='assassin', hood='#3A3A62', top='#2F2F4F', sash='#C8343C',
                                    belt='#1E1E30', buckle='#B8C0CA', pants='#262640', boots='#1A1A2A',
                                    glove='#1E1E32', cuff='#55557A', pauldron='#3A3A62', pauldron_style='pad',
                                    collar=None)),
    ('deathknight', 8, '#1A1A2E', dict(head='deathknight', top='#24223A', plate='#3E3A58', pauldron='#3E3A58',
                                       spikes='#8A84B0', cape='#2A1A3A', cape2='#7A1E44', greave='#3E3A58',
                                       glove='#2E2A44', cuff='#3E3A58', pants='#1E1C30', boots='#1E1C30',
                                       emblem='#7CF7FF', belt='#14121E', buckle='#8A84B0', collar=None)),
    ('rabbit', 9, '#FFC0CB', dict(head='rabbit', suit='#FFC9DA', top='#FFC9DA', collar='round', top2='#FFFFFF',
                                  belt=None, emblem='#FF6F9E', emblem_kind='heart', pants='#FFC9DA',
                                  boots='#FFFFFF', sole='#F0C8D4', glove='#FFFFFF', cuff='#FFFFFF', tail='puff')),
    ('magician', 11, '#6A0DAD', dict(head='wizard', hat='#6A2BC0', top='#6A2BC0', top_style='robe',
                                     trim='#FFD24A', sleeve_len='wide', sleeve='#5A22A8', collar='high',
                                     top2='#4A1A8A', belt='#FFD24A', buckle='#46B3FF', pants='#4A2A7A',
                                     boots='#3A2060', hem_len=22, emblem='#FFE98A', emblem_kind='diamond')),
    ('reddragon', 18, '#C41E3A', dict(head='dragon', metal='#D2283E', top='#8A1020', plate='#D2283E',
                                      pauldron='#D2283E', pauldron_style='wing', spikes='#FFE7B0',
                                      tail='dragon', greave='#D2283E', glove='#8A1020', cuff='#D2283E',
                                      pants='#5A0E1A', boots='#5A0E1A', emblem='#FFD24A', belt='#5A0E1A',
                                      buckle='#FFD24A', collar=None)),
    ('parrot', 12, '#1E90FF', dict(head='pirate', hat='#24386E', top='#1E74D6', collar='v', top2='#FFFFFF',
                                   emblem='#FFD24A', emblem_kind='buttons', sash='#E2574C', belt='#3A2418',
                                   buckle='#FFD24A', pants='#F4EEDC', boots='#2A1A14', boot_cuff='#3A2418',
                                   cuff='#FFFFFF', hem_len=10, trim='#FFD24A', mouth='grin')),
    ('engineer', 13, '#CD853F', dict(head='engineer', cap='#8A5A34', top='#E3C9A0', apron='#A0683A',
                                     sleeve_len='short', sleeve='#E3C9A0', belt='#4A3A2E', buckle='#D9A54A',
                                     bag='#8A5A34', pauldron='#D9A54A', glove='#5A4A3A', cuff='#8A5A34',
                                     pants='#6A5A48', boots='#4A3A2E', collar='round', top2='#CD853F')),
    ('royal', 14, '#4169E1', dict(head='crown', top='#4169E1', trim='#FFD24A', collar='high', top2='#FFFFFF',
                                  cape='#C8343C', cape2='#FFFFFF', sash='#FFD24A', pants='#F4EEDC',
                                  boots='#2A2A5A', boot_cuff='#FFD24A', pauldron='#FFD24A', pauldron_style='pad',
                                  cuff='#FFD24A', belt='#2A2A5A', buckle='#FFD24A', hem_len=6)),
    ('valkyrie', 15, '#E6E6FA', dict(head='valkyrie', top='#8FAAE0', plate='#E4E8F4', trim='#FFD24A',
                                     skirt='#B8C8F0', skirt_len=4, pauldron='#E4E8F4', pauldron_style='wing',
                                     greave='#E4E8F4', boots='#B8C0D8', glove='#E4E8F4', cuff='#FFD24A',
                                     pants='#6A7AB0', belt='#FFD24A', buckle='#46B3FF', cape='#8FB8FF',
                                     collar=None)),
    ('paladin', 16, '#F5F5DC', dict(head='paladin', top='#4A8FE2', plate='#F2EEDE', emblem='#FFD24A',
                                    emblem_kind='sun', pauldron='#F2EEDE', pauldron_gem='#46B3FF',
                                    greave='#F2EEDE', glove='#E8E4D4', cuff='#E8B64C', boots='#C8C0A8',
                                    pants='#3A6AB0', cape='#FFFFFF', cape2='#4A8FE2', belt='#E8B64C',
                                    buckle='#FFF4B0', collar=None)),
    ('gladiator', 17, '#B8860B', dict(head='gladiator', top='#F2C49C', muscles=True, sash='#7A4A26',
                                      belt='#7A4A26', buckle='#D9A441', strips='#A86A3D', sleeve_len='short',
                                      sleeve='#F2C49C', pauldron='#D9A441', pauldron_style='layered',
                                      greave='#D9A441', glove='#8A5A34', cuff='#D9A441', pants='#F2C49C',
                                      boots='#8A5A34', collar=None)),
    ('golden', 20, '#FFD700', dict(head='golden', top='#F0B830', plate='#FFD24A', pauldron='#FFD24A',
                                   pauldron_style='wing', pauldron_gem='#46B3FF', emblem='#46B3FF',
                                   greave='#FFD24A', glove='#FFD24A', cuff='#FFF4B0', boots='#E0A830',
                                   pants='#D99A1E', cape='#FFFFFF', cape2='#FFD24A', belt='#D99A1E',
                                   buckle='#FFF4B0', collar=None)),
]


def hero_skins():
    out = []
    for skin, face, colour, look in HERO_ARMORS:
        kw = dict(HERO_BASE)
        kw.update(look)
        out.append(('hero', skin, HERO, outfit(**kw), (face, colour)))
    return out


def others():
    return []
