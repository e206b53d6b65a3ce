"""Who is who: the hero's armors and the other people, as builds and outfits."""

from person import Build, outfit

HERO = Build(280)

# The hero himself, under every armor.
HERO_BASE = dict(skin='#FFD9B8', hair='#A5562C', eye='#2F63B8')

# (skin, face picture, portrait colour, outfit) in the rig's skin order.
HERO_ARMORS = [
    ('mdefault', 0, '#3A7BD5', dict(cuff='#F4EEDC', scarf='#E2574C', trim='#2B5FB0', sash='#7A4A26')),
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
                                   pants='#D99A1E', cape='#E8A92A', cape2='#FFF4B0', belt='#D99A1E',
                                   buckle='#FFF4B0', collar=None)),
]


def hero_skins():
    out = []
    for skin, face, colour, look in HERO_ARMORS:
        kw = dict(HERO_BASE)
        kw.update(look)
        out.append(('hero', skin, HERO, outfit(**kw), (face, colour)))
    return out


# The companions are drawn tall to tell them apart, and shown a little smaller, so that a whole party fits the
# battle's view under its HUD beside the hero: viewBox units per rig unit (175 for every other figure).
RIG_UNITS = {'robin': 206, 'elisha': 190, 'duncan': 206, 'aron': 206, 'kundu': 206}

ROBIN = Build(290, head=0.98, girth=0.95, leg=1.08)
ELISHA = Build(276, girth=0.9, limb=0.92)
DUNCAN = Build(322, head=0.86, girth=1.75, limb=1.4, leg=1.12, width=280)
ARON = Build(292, girth=1.05, limb=1.03)
KUNDU = Build(334, head=0.88, girth=1.95, limb=1.6, leg=1.2, width=300)
MERCHANT = Build(276, girth=1.15)

ROBIN_LOOK = dict(skin='#FFE0C4', hair='#F2C14E', eye='#2E8B57', hair_style='messy', head='feather_cap',
                  cap='#3E9A4A', feather='#FF4F6D', cap_band='#FFD24A', top='#2E8B57', top2='#9BE06B',
                  collar='v', trim='#9BE06B', belt='#7A4A26', buckle='#FFD24A', quiver='#A86A3D',
                  pants='#E8D8B0', boots='#7A4A26', boot_cuff='#9C7142', cuff='#7A4A26', glove='#A86A3D',
                  weapon='bow', hem_len=4, mouth='grin')

ELISHA_LOOK = dict(skin='#FFE2CF', hair='#ECE4F6', eye='#B46BFF', hair_style='long', brow='#9A88B8',
                   head='rival_mask', mask_color='#6A2BA8', top='#7A2BC8', plate='#C9B8E8', pauldron='#C9B8E8',
                   pauldron_gem='#B46BFF', trim='#FFD24A', skirt='#4E1E8A', skirt_len=6, belt='#3A1460',
                   buckle='#FFD24A', pants='#3A1460', boots='#3A1460', boot_cuff='#C9B8E8', glove='#4E1E8A',
                   cuff='#C9B8E8', greave='#C9B8E8', cape='#4E1E8A', cape2='#B46BFF', weapon='rapier',
                   blade='#E4E8F4', guard_color='#C9B8E8', collar=None, mouth='flat')

DUNCAN_LOOK = dict(skin='#F2C49C', hair='#8C7B6A', eye='#5A3A22', hair_style='short', beard='#9A8A78',
                   brow='#6A5A4A', jaw=1.0, top='#8A5A2A', plate='#E0A838', pauldron='#E0A838',
                   pauldron_style='layered', greave='#E0A838', cuff='#E0A838', glove='#7A4A26', pants='#6A4A2A',
                   boots='#5A3418', belt='#5A3418', buckle='#FFD24A', cape='#8A3B1E', cape2='#C9A271',
                   shield='#E0A838', shield2='#8A3B1E', weapon='sword', collar='round', top2='#C9A271',
                   emblem='#FFD24A', emblem_kind='sun', mouth='grin')

ARON_LOOK = dict(skin='#F0C8A4', hair='#3A3E52', eye='#5A7A9A', hair_style='topknot', head='bandana',
                 band='#5F7A94', top='#6A7F96', top2='#D8D2C4', collar='fur', trim='#4A5A6E', sleeve_len='short',
                 sleeve='#6A7F96', cuff='#5A4A3A', glove='#5A4A3A', pauldron='#A89A88', pauldron_style='fur',
                 belt='#4A3A2E', buckle='#B8C0CA', bag='#7A5A40', pants='#4A5466', boots='#4A3A2E',
                 boot_cuff='#A89A88', weapon='dagger', blade='#C8D4E0', guard_color='#8A9AAA', hem_len=6,
                 sash='#4A3A2E', face='narrow', mouth='smirk')

KUNDU_LOOK = dict(skin='#7FB34A', hair='#2A2A22', eye='#E0A020', hair_style='mohawk', ears='pointed', tusks=True,
                  brow='#2A3A1A', jaw=1.5, top='#7A5A3A', sleeve_len='short', sleeve='#7FB34A', collar='fur',
                  top2='#5A4432', pauldron='#8A929C', spikes='#D8DEE6', cuff='#5A4432', glove='#5A4432',
                  belt='#3A2A1E', buckle='#B8C0CA', strips='#5A4432', pants='#4A4A3A', boots='#3A2A1E',
                  boot_cuff='#5A4432', weapon='axe', face='angry', mouth='flat')

MERCHANT_LOOK = dict(skin='#D8B8B0', hair='#2A1A3A', eye='#FFD24A', head='hood', hood='#3B2A5A',
                     hood_look='glow', veil='#2A1C40', top='#3B2A5A', top_style='robe', hem_len=34, trim='#B46BFF',
                     sleeve_len='wide', sleeve='#34244F', collar=None, belt='#1E1430', buckle='#B46BFF',
                     pants='#241838', boots='#1E1430', glove='#4A3A5A', lantern='#4A3A2E', pack='#6A4A3A',
                     pack2='#B46BFF', emblem='#B46BFF', bag='#5A3A2E')


def others():
    out = []

    def add(rig, name, b, **kw):
        out.append((rig, name, b, outfit(**kw), None))

    add('robin', 'default', ROBIN, **ROBIN_LOOK)
    add('robin', 'man_new', ROBIN, **dict(ROBIN_LOOK, head='crown', top='#1E7A4A', trim='#FFD24A', collar='high',
                                          top2='#FFFFFF', cape='#B8283A', cape2='#FFFFFF', sash='#FFD24A',
                                          pauldron='#FFD24A', pauldron_style='pad', pants='#F4EEDC',
                                          boots='#4A2A1A', boot_cuff='#FFD24A', cuff='#FFD24A', quiver=None,
                                          belt='#3A2418', hem_len=8, mouth='smile', weapon='sword'))
    add('elisha', 'default', ELISHA, **ELISHA_LOOK)
    add('elisha', 'girl_new', ELISHA, **dict(ELISHA_LOOK, head=None, hair_style='ponytail', ribbon='#B46BFF',
                                             mouth='smile', top='#9A4BE0', cape2='#FFD24A'))
    add('duncan', 'default', DUNCAN, **DUNCAN_LOOK)
    add('aron', 'default', ARON, **ARON_LOOK)
    add('kundu', 'default', KUNDU, **KUNDU_LOOK)
    add('npc_dark_merchant', 'default', MERCHANT, **MERCHANT_LOOK)

    # The village. Hans and his apprentice Rion share one rig, so one canvas: Rion's build leaves more room above.
    add('npc_blacksmith', 'blacksmith_1', Build(308, head=0.9, girth=1.7, limb=1.35, leg=1.05, width=280, room=84),
        skin='#E8B088', hair='#3A2418', hair_style='bald', beard='#3A2418', brow='#2A1810', jaw=1.2, eye='#5A3A22',
        head='headband', band='#8B4513', top='#C9A271', sleeve_len='short', sleeve='#E8B088', apron='#6A3E22',
        collar='round', top2='#8B4513', belt='#3A2418', buckle='#9DB2C4', pants='#5A4A3A', boots='#3A2418',
        glove='#6A3E22', cuff='#6A3E22', weapon='hammer', mouth='grin')
    add('npc_blacksmith', 'blacksmith_2', Build(262, girth=0.95, limb=0.98, width=280, room=84 + 46),
        skin='#FFDCC0', hair='#E0662A', hair_style='messy', eye='#3A8A4A', head='headband', band='#F2C14E',
        top='#B0703A', top2='#F4EEDC', sleeve_len='short', sleeve='#B0703A', apron='#7A4A26', collar='round',
        belt='#4A2E1A', buckle='#C8D4E0', pants='#6A5A48', boots='#4A2E1A', glove='#7A4A26', cuff='#7A4A26',
        weapon='hammer', blade='#8A929C', mouth='grin')
    add('npc_cloth', 'default', Build(274, girth=0.95),
        skin='#FFE0CC', hair='#6A2A4A', hair_style='bob', eye='#8A2A6A', glasses='#F4EEDC', head='beret',
        hat='#C71585', top='#C71585', top2='#FFD6EC', collar='high', trim='#FFD24A', skirt='#8A1A5A', skirt_len=16,
        belt='#FFD24A', buckle=None, scarf='#FFE98A', pants='#5A1A3A', boots='#5A1A3A', cuff='#FFD6EC',
        weapon='scissors', mouth='smile')
    add('npc_shop', 'default', Build(284, head=0.95, girth=1.55, limb=1.2),
        skin='#FFD2B0', hair='#6A4A2A', hair_style='short', mustache='#6A4A2A', eye='#5A3A22', head='straw',
        hat='#DAA520', hat_band='#8A3B1E', top='#F4EEDC', apron='#DAA520', collar='round', top2='#8A3B1E',
        belt='#8A5A2A', buckle='#FFD24A', pants='#7A5A3A', boots='#5A3A24', sleeve='#F4EEDC', cuff='#DAA520',
        bag='#8A5A2A', mouth='grin')
    add('npc_treasure', 'default', Build(280, girth=1.05),
        skin='#F6D2B6', hair='#E8E4DC', hair_style='short', mustache='#F4F0E8', brow='#C8C0B0', eye='#20807A',
        glasses='#CFE8F0', head='explorer', hat='#D9C08A', hat_band='#20B2AA', top='#20B2AA', top2='#F6E7C1',
        collar='v', trim='#FFD24A', emblem='#FFD24A', emblem_kind='buttons', sash='#8A5A2A', belt='#5A3A22',
        buckle='#FFD24A', bag='#8A5A2A', pants='#C9A271', boots='#5A3A22', cuff='#F6E7C1', hem_len=12,
        mouth='smile')
    add('npc_soldier', 'default', Build(286, girth=1.1),
        skin='#F6CBA8', hair='#5A3A22', hair_style='short', eye='#3A5A8A', head='guard', metal='#9DB2C4',
        top='#4682B4', trim='#FFD24A', plate='#9DB2C4', pauldron='#9DB2C4', collar='round', top2='#9DB2C4',
        emblem='#FFD24A', emblem_kind='diamond', belt='#5A3A22', buckle='#FFD24A', greave='#9DB2C4',
        pants='#3A5E86', boots='#4A3A2E', cuff='#9DB2C4', glove='#7A5A3A', weapon='spear', mouth='flat')
    PEOPLE = Build(270, girth=1.0, room=84 + 20)
    add('npc_people', 'extra_1', PEOPLE, skin='#F6CBA8', hair='#4A2A1A', hair_style='short', eye='#5A3A22',
        head='straw', top='#A0522D', top2='#F4EEDC', collar='v', belt='#5A3A22', pants='#6A7F96',
        boots='#5A3A22', sleeve_len='short', sleeve='#A0522D', mouth='grin')
    add('npc_people', 'extra_2', PEOPLE, skin='#FFD9B8', hair='#2A2A22', hair_style='short', beard='#2A2A22',
        eye='#3A5A2A', head='bandana', band='#6B8E23', top='#6B8E23', top2='#C9A271', collar='round',
        belt='#4A3A2E', buckle='#B8C0CA', pants='#5A4A3A', boots='#3A2A1E', sleeve='#556F1C', cuff='#C9A271',
        weapon='axe', blade='#AEB8C4', mouth='smile')
    add('npc_people', 'extra_3', PEOPLE, skin='#E8B896', hair='#8A6A4A', hair_style='short', eye='#3A5A8A',
        head='beanie', hat='#4682B4', top='#F4EEDC', top2='#4682B4', collar='round', scarf='#4682B4',
        belt='#5A3A22', pants='#3A4A6A', boots='#2A2A3A', sleeve='#E0D8C8', mouth='smile')
    add('npc_people', 'extra_4', PEOPLE, skin='#F6D6C0', hair='#D8D4D0', hair_style='bob', eye='#6A4A4A',
        head='kerchief', hat='#BC8F8F', top='#BC8F8F', top2='#F4EEDC', collar='round', skirt='#8A5A5A',
        skirt_len=18, apron='#F4EEDC', belt=None, pants='#6A4A4A', boots='#4A3A3A', glasses='#F4EEDC',
        mouth='smile')
    add('npc_people', 'extra_5', PEOPLE, skin='#FFE2CF', hair='#F2A040', hair_style='ponytail', ribbon='#FF4F6D',
        eye='#7A4AC8', top='#9370DB', top2='#FFFFFF', collar='round', skirt='#7A52C8', skirt_len=8, belt='#FFFFFF',
        buckle=None, pants='#5A3A8A', boots='#7A4A26', cuff='#FFFFFF', mouth='grin')
    return out
