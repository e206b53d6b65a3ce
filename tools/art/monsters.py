#!/usr/bin/env python3
"""Writes the monsters of Quillmoor: the wave and boss rigs' skins and the HUD's monster portraits.

Run by hand after changing a look: `python3 tools/art/monsters.py` (from the repository root). Each skin is one
row of the tables below: a form (the drawing function of its family) and a palette, so families share their
shapes and the infernal variants of the late stages are the same forms in hotter colours.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import critters as cr  # noqa: E402
import brutes as br  # noqa: E402
import giants as gi  # noqa: E402
import beasts as bs  # noqa: E402
import villain_busts as vl  # noqa: E402
from mkit import Fig, figure_face, frame_svg  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ART = os.path.join(ROOT, 'data', 'art')

# Canvases per rig: every skin of a rig shares one, with the feet at the same point.
CANVAS = {
    'monster_slime': (360, 300, 180, 288, 1.0),
    'monster_goblin': (340, 420, 170, 408, 1.0),
    'boss_goblin_orc': (640, 640, 320, 628, 1.3),
    'boss_stone': (640, 640, 320, 628, 1.3),
    'boss_orge': (640, 640, 320, 628, 1.3),
    'boss_wolf': (700, 640, 350, 628, 1.3),
}

EYE_RED = '#C8283A'


def grown(form, k):
    """A small form drawn larger, its outlines kept."""
    def draw(F, p):
        F.rescale(k)
        return form(F, p)
    return draw
EYE_GOLD = '#E0A020'

# (rig, skin, form, palette, portrait background)
WAVE = [
    ('monster_slime', 'slime', cr.slime, dict(main='#5CC65C', eye='#2A6A1A'), '#5CC65C'),
    ('monster_slime', 'bird', cr.bird, dict(main='#7CCBF0', wing='#3E96D6', belly='#FFF3D6', beak='#FFB23A', eye='#2A3A8A'), '#87CEEB'),
    ('monster_slime', 'cactus', cr.cactus, dict(main='#43A85E', flower='#FF6FA8', eye='#8A2A3A'), '#E0B070'),
    ('monster_slime', 'mushroom', cr.mushroom, dict(main='#D9473E', stem='#F6E6CC', spot='#FFF8EC', eye='#6A2A1A'), '#CD5C5C'),
    ('monster_slime', 'bee', cr.bee, dict(main='#FFD23A', stripe='#3A2A1A', wing='#E6F6FF', wing_line='#7AA8C8', sting='#3A2A1A',
                                         eye='#3A2A1A'), '#FFD700'),
    ('monster_slime', 'snake', cr.snake, dict(main='#7FA33A', belly='#EDDC8A', band='#4E6B1E', eye=EYE_GOLD), '#6B8E23'),
    ('monster_slime', 'mandragora', cr.mandragora, dict(main='#E8CFA0', leaf='#7CC242', eye=EYE_RED), '#9ACD32'),
    ('monster_slime', 'snail', cr.snail, dict(main='#C6B2DA', shell='#DEB887', band='#A86A3D', eye='#5A2A7A'), '#DEB887'),
    ('monster_slime', 'pig', cr.pig, dict(main='#F5A8B8', snout='#FFC8D2', hoof='#6A4A3A', bristle='#B86A7A', tusk='#FFF6E0',
                                         eye='#5A2A1A'), '#FFB6C1'),
    ('monster_slime', 'frog', grown(cr.frog, 1.15), dict(main='#44C24A', belly='#F2EFA0', spot='#2E8A34', eye=EYE_GOLD), '#32CD32'),
    ('monster_slime', 'bat', cr.bat, dict(main='#5A4A9A', membrane='#8A72C8', inner_ear='#E88AA8', eye=EYE_RED), '#483D8B'),
    ('monster_slime', 'entbaby', cr.entbaby, dict(bark='#9A6A44', leaf='#6CB86A', fruit='#FF6F6F', eye='#E0C020'), '#8FBC8F'),
    ('monster_slime', 'mimic', cr.mimic, dict(wood='#A8693A', band='#E8B64C'), '#8B4513'),
    ('monster_slime', 'spider', cr.spider, dict(main='#4E4862', mark='#FF7A3A', eye='#FF4A3A', eye_white='#C8283A', fang='#B8A8C8'), '#6A6080'),
    ('monster_slime', 'turtlebady', grown(cr.turtle, 1.25), dict(main='#8CD6A8', shell='#3FA888', rim='#EEDC9E', eye='#2A5A3A'), '#66CDAA'),
    ('monster_slime', 'scolrpion', cr.scorpion, dict(main='#D83A2A', dark='#3A1A1A', eye='#2A1010'), '#B22222'),
    ('monster_slime', 'hell_pig', lambda F, p: cr.pig(F, p, hell=True),
     dict(main='#9A2A26', snout='#C8504A', hoof='#2A1414', tusk='#FFF0C8', horn='#3A2020', eye='#FFD24A'), '#8B0000'),
]

GI = gi.giant


def hell_snake(F, p):
    F.rescale(2.5)
    return cr.snake(F, p, hood=True)


GOLEM = dict(height=384, head=50, hip=0.2, width=1.8, arm=0.92, limb=1.9, head_x=80, head_drop=60, torso_top=310, sh_dx=-34, bsh_dx=56)
OGRE = dict(height=392, head=70, hip=0.22, width=1.42, limb=1.5, head_x=16)

BOSSES = [
    ('boss_goblin_orc', 'goblin_boss', GI, dict(
        build=dict(height=350, head=76, hip=0.23, width=1.22, limb=1.05, head_x=12), head_fn=br.goblin_head, torso='belly',
        skin='#7DBA4A', belly='#C8E08A', ear_in='#E8A0A0', eye='#F0A820', brow='#2A4A1A', hg=gi.hg_crown('#FFD24A'),
        cape='#8A5A3A', cape2='#E8DCC0', loin='#8A5A34', belt='#5A3A22', buckle='#EDE6CC', buckle_skull=True,
        bracer='#7A4A2A', foot='bare', toe_claws='#F4EAD2', weapon='spiked_club', weapon_k=2.1, haft='#8A5A34'), '#4F7A28'),
    ('boss_goblin_orc', 'orc_boss_1', GI, dict(
        build=dict(height=396, head=72, hip=0.25, width=1.35, limb=1.3, head_x=10), head_fn=br.orc_head, torso='muscle',
        skin='#6A8A40', ear_in='#B87A6A', eye='#E03A2A', hair=None, hg=gi.hg_horned_helm('#6A707C', '#F4EAD2'),
        plate='#6A707C', plate_mark='#E2574C', pauldron='#6A707C', spikes='#D8DEE6', skirt='#5A4432', belt='#3A2A1E',
        buckle='#B8C0CA', greave='#6A707C', foot='boot', boot='#3A2A1E', bracer='#5A4432', weapon='cleaver', weapon_rot=70,
        weapon_k=2.2, blade='#AEB8C4'), '#3E5F1E'),
    ('boss_goblin_orc', 'orc_warrior', GI, dict(
        build=dict(height=388, head=70, hip=0.25, width=1.32, limb=1.36, head_x=10), head_fn=br.orc_head, torso='muscle',
        skin='#4E7A44', ear_in='#A87A6A', eye='#FFD24A', hair=None, paint='#4A8FE2', hg=gi.hg_topknot('#1E1E18', '#C8343C'),
        strap='#5A3A22', buckle='#C8B070', pauldron='#EDE6CC', pauldron_style='skull', loin='#7A3A2A', belt='#3A2A1E',
        bracer='#3A2A1E', bracer_spikes=True, foot='boot', boot='#4A3424', weapon='great_axe', weapon_k=2.0, weapon_rot=72,
        axe_gem='#FF4F6D'), '#2F4F2F'),

    ('boss_stone', 'golem', GI, dict(
        build=GOLEM, head_fn=gi.golem_head, torso='rock', limbs='rock', rock='stone', skin='#A39A8A', moss='#6AAA4A',
        glow='#7CF7FF', hg=gi.golem_top('moss'), chest=gi.rock_chest('core')), '#8B8378'),
    ('boss_stone', 'crystal', GI, dict(
        build=GOLEM, head_fn=gi.golem_head, torso='rock', limbs='rock', rock='crystal', skin='#7ECFF0', glow='#FFFFFF',
        hg=gi.golem_top('crystal'), chest=gi.rock_chest('core'), shoulder_deco=gi.shoulder_crystals), '#7FDBFF'),
    ('boss_stone', 'fire', GI, dict(
        build=GOLEM, head_fn=gi.golem_head, torso='rock', limbs='rock', rock='lava', skin='#54423E', cracks='#FF8A2A',
        glow='#FFD24A', head_cracks='#FF8A2A', hg=gi.golem_top('flame'), chest=gi.rock_chest('core'),
        shoulder_deco=gi.shoulder_flames), '#FF4500'),
    ('boss_stone', 'desert', GI, dict(
        build=GOLEM, head_fn=gi.golem_head, torso='rock', limbs='rock', rock='sand', skin='#DCC08A', glow='#46B3FF',
        hg=gi.golem_top('cloth'), cloth='#F0E8D0', cloth2='#3A6AB0', chest=gi.rock_chest('none'), scarab='#FFD24A',
        loin='#F0E8D0', belt='#3A6AB0'), '#D2B48C'),
    ('boss_stone', 'stone', GI, dict(
        build=GOLEM, head_fn=gi.golem_head, torso='rock', limbs='rock', rock='iron', skin='#8C98A8', glow='#7CF7FF',
        hg=gi.golem_top('iron'), chest=gi.rock_chest('core')), '#808080'),
    ('boss_stone', 'sking', gi.bone_giant, dict(
        build=dict(height=392, head=70, hip=0.27, width=1.15, limb=1.2, head_x=10), skin='#E8E0C8', glow='#B46BFF',
        hg=gi.hg_crown('#E8B64C', ('#B46BFF', '#FF4F6D', '#B46BFF'), y=-46), cape='#5A2A7A', cape2='#2A1A3A',
        weapon='greatsword', weapon_k=2.0, blade='#A8B0C0', blade_glow='#D8A8FF', guard_color='#B8A040', gem='#B46BFF',
        pauldron='#5A5A6A', spikes='#C8C8D8', belt='#3A2A3A', buckle='#B8A040', skirt='#3A2A4A', bracer='#5A5A6A'), '#B0B0A0'),
    ('boss_stone', 'hell_troll', GI, dict(
        build=dict(height=392, head=60, hip=0.25, width=1.2, arm=1.4, limb=1.2, hunch=26, neck_drop=12, head_x=14),
        head_fn=gi.troll_head, torso='hunch', skin='#C0503E', hair='#3A1A1A', eye='#FFD24A', loin='#3A2A2A',
        belt='#2A1A1A', buckle='#9A8A7A', foot='bare', toe_claws='#2A1A1A', claws='#2A1A1A', weapon='bone_club',
        weapon_k=2.3, weapon_rot=110, bone='#E8DCC0', bracer='#3A2A2A'), '#7B1E1E'),
    ('boss_stone', 'hell_golem', GI, dict(
        build=GOLEM, head_fn=gi.golem_head, torso='rock', limbs='rock', rock='lava', skin='#2E2428', cracks='#FF4A1A',
        glow='#FFE040', head_cracks='#FF4A1A', horn='#1A1216', hg=gi.golem_top('horns'), chest=gi.rock_chest('core'),
        shoulder_deco=gi.shoulder_spikes), '#5A1010'),
    ('boss_stone', 'hell_eye', bs.hell_eye, dict(
        flesh='#9B30FF', tentacle='#6A1AB0', sucker='#FF9AD8', horn='#2A1030', iris='#FFB020'), '#9B30FF'),
    ('boss_stone', 'hell_snake', hell_snake, dict(
        main='#9A1E1E', belly='#F0A050', band='#3A0A0A', eye='#FFE040'), '#6B0F0F'),
    ('boss_stone', 'hell_oger', GI, dict(
        build=OGRE, head_fn=gi.ogre_head, torso='belly', skin='#C8603A', belly='#F0A878', eye='#FFE040', hair='#2A1A1A',
        hg=br.hg_horns('#2A1414', big=True), loin='#2A1A1E', belt='#1E1014', buckle='#FFB020', bracer='#2A1A1E',
        bracer_spikes=True, foot='bare', toe_claws='#2A1A1A', weapon='spiked_club', weapon_k=2.4, haft='#4A2A1E'), '#8B2500'),

    ('boss_orge', 'oger', GI, dict(
        build=OGRE, head_fn=gi.ogre_head, torso='belly', skin='#9AB85A', belly='#D8E0A0', eye='#E03A2A', hair='#3A2A1A',
        loin='#8A5A34', belt='#5A3A22', buckle='#C8B070', bracer='#7A4A2A', foot='bare', weapon='club', weapon_k=2.5), '#6E8B3D'),
    ('boss_orge', 'ogerking', GI, dict(
        build=dict(OGRE, height=412, width=1.36), head_fn=gi.ogre_head, torso='belly', skin='#7E9E4A', belly='#C8D890',
        eye='#E03A2A', hair=None, hg=gi.hg_crown('#FFD24A', y=-40), cape='#B8283A', cape2='#FFF4E0', strap='#E8B64C',
        buckle='#FFD24A', loin='#7A1E2A', belt='#5A3A22', pauldron='#E8E0D0', pauldron_style='fur', bracer='#E8B64C',
        bracer_metal=True, foot='bare', weapon='big_hammer', weapon_k=2.3, hammer_gem='#FF4F6D'), '#4B6B2F'),
    ('boss_orge', 'crocodile', GI, dict(
        build=dict(height=372, head=58, hip=0.27, width=1.2, limb=1.2, head_x=2), head_fn=gi.croc_head, torso='muscle',
        skin='#3E8A5E', belly='#E8E0A0', eye='#FFD24A', tail=True, tail_spikes='#2E6A48', foot='bare', toe_claws='#F4EAD2',
        claws='#F4EAD2', strap='#6A4A2A', buckle='#C8B070', belt='#5A3A22', skirt='#7A5A3A', weapon='trident', weapon_k=2.0, weapon_rot=-24,
        muscles=False, chest=lambda L, G, o, d: gi.plastron(L, G, dict(o, plastron='#E8E0A0'), d)), '#2E6B4F'),
    ('boss_orge', 'gladiator', GI, dict(
        build=dict(height=372, head=62, hip=0.28, width=1.2, limb=1.15, head_x=6), head_fn=gi.visor_head, torso='muscle',
        skin='#E8B890', helm='#D9A441', crest='#C8343C', glow='#FF5A3A', strap='#7A4A26', buckle='#D9A441',
        pauldron='#D9A441', bracer='#7A4A26', greave='#D9A441', skirt='#A86A3D', belt='#7A4A26', foot='boot', boot='#8A5A34',
        weapon='sword', weapon_k=2.0, blade='#E4E8F4', guard_color='#D9A441', shield='#B8283A', shield_style='round',
        shield_rim='#D9A441'), '#B8860B'),
    ('boss_orge', 'minotaurus', GI, dict(
        build=dict(height=412, head=66, hip=0.26, width=1.35, limb=1.3, head_x=4), head_fn=gi.bull_head, torso='muscle',
        skin='#8A5A34', muzzle='#C89A70', horn='#F4EAD2', eye='#E03A2A', mane='#4A2A1A', foot='hoof', hoof='#3A2A22',
        fetlock='#4A2A1A', skirt='#6A3A2A', belt='#3A2418', buckle='#C8B070', bracer='#3A2418', weapon='great_axe',
        weapon_k=2.2, weapon_rot=70), '#8B4513'),

    ('boss_wolf', 'wolf', bs.wolf, dict(
        fur='#8B5A2B', light='#E0C8A0', dark='#5A3A22', ear_in='#E8A0A0', eye='#FFC020', claw='#F4EAD2', scar='#5A2A1A'), '#8B5A2B'),
    ('boss_wolf', 'whitewolf', bs.wolf, dict(
        fur='#E4E8F2', light='#FFFFFF', dark='#A8B4CC', ruff='#F4F6FA', ear_in='#C8D8F0', eye='#46B3FF', claw='#B8D8F0',
        marks='#5AA8E8'), '#C8D8F0'),
    ('boss_wolf', 'crab', bs.crab, dict(main='#F0603A', belly='#FFE0C0', eye='#3A1A1A'), '#FF6347'),
    ('boss_wolf', 'lizardman', GI, dict(
        build=dict(height=362, head=56, hip=0.28, width=1.0, limb=1.05, head_x=2), head_fn=gi.lizard_head, torso='muscle',
        skin='#4CC080', belly='#F2E6A0', frill='#E2574C', eye='#FFD24A', tail=True, tail_spikes='#E2574C', foot='bare',
        toe_claws='#F4EAD2', claws='#F4EAD2', strap='#7A4A26', buckle='#C8B070', belt='#5A3A22', loin='#3A6AB0',
        weapon='scimitar', weapon_k=2.0, shield='#A86A3D', shield_style='round', shield_rim='#C8B070', muscles=False,
        chest=lambda L, G, o, d: gi.plastron(L, G, dict(o, plastron='#F2E6A0'), d)), '#3CB371'),
    ('boss_wolf', 'ent', gi.ent, dict(
        build=dict(height=412, head=58, hip=0.25, width=1.3, limb=1.3, head_x=6, neck_drop=10), skin='#8A6040',
        leaf='#5AAA4A', moss='#7AC05A', eye='#FFE040', fruit='#FF6F6F'), '#3C6E28'),
    ('boss_wolf', 'turtleman', GI, dict(
        build=dict(height=352, head=58, hip=0.26, width=1.3, limb=1.2, head_x=10), head_fn=gi.turtle_head, torso='muscle',
        skin='#7ACC8A', shell='#3E9A6A', back_deco=gi.shell_back, chest=gi.plastron, plastron='#F2D890', pauldron='#3E9A6A', spikes='#F2D890',
        eye='#5A2A1A', beak='#E8C070', belt='#5A3A22', buckle='#C8B070', foot='bare', weapon='mace', weapon_k=2.1,
        muscles=False), '#20B2AA'),
]
G = br.goblin
GOBLINS = [
    ('monster_goblin', 'orc_soldier', G, dict(
        head_kind='orc', skin='#86A052', ear_in='#C88A7A', eye='#E03A2A', hair='#2A2A22', height=270, girth=1.4, limb=1.22,
        head_size=0.98, leg=0.9, top='#6A4A2A', sleeve='#86A052', plate='#8A929C', pauldron='#8A929C', spikes='#D8DEE6',
        strips='#5A4432', cuff='#5A4432', belt='#3A2A1E', buckle='#B8C0CA', pants='#4A4A3A', boots='#3A2A1E',
        sole='#2A1E14', weapon='axe', blade='#AEB8C4', hg=br.hg_helmet('#7A828C', spikes=True)), '#556B2F'),
    ('monster_goblin', 'soldier', G, dict(
        top='#4A7AB8', top2='#C9A271', trim='#2E5A8A', emblem='#FFD24A', emblem_kind='diamond', weapon='sword',
        blade='#D8E2EC', guard_color='#C8B070', shield='#A86A3D', shield_style='round', shield_rim='#9DB2C4',
        shield_mark='#4A7AB8', pauldron='#9DB2C4', cuff='#9DB2C4', pants='#6A5A48', boots='#6A4A2A', sole='#4A3020',
        hg=br.hg_helmet('#9DB2C4', kettle=True)), '#4682B4'),
    ('monster_goblin', 'sorcerer', G, dict(
        top='#6A5ACD', top_style='robe', skirt='#4A3A9A', skirt_len=10, hem_len=20, sleeve_len='wide', sleeve='#5A4AB8',
        trim='#FFD24A', emblem='#FF6FE0', belt='#3A2A6A', buckle='#FFD24A', pants='#3A2A6A', boots='#3A2A6A',
        sole='#24184A', weapon='staff', orb='#FF6FE0', held_rot=-10, hg=br.hg_hood('#5A4AB8'), eye='#FFE040'), '#6A5ACD'),
    ('monster_goblin', 'thief', G, dict(
        top='#5A5A66', sash='#8A3B1E', belt='#3A2A22', buckle='#B8C0CA', pack='#B08850', pack2='#8A6A3A', pants='#44444E',
        boots='#34343C', sole='#22222A', cuff='#3A3A44', weapon='dagger', blade='#C8D4E0', guard_color='#8A9AAA',
        hg=br.hg_hood('#4A4A56', mask='#34343E'), eye='#FFD24A'), '#696969'),
    ('monster_goblin', 'worker', G, dict(
        top='#E0A060', apron='#5A7AA0', collar='round', top2='#5A7AA0', pants='#5A7AA0', boots='#6A4A2A', sole='#4A3020',
        belt='#4A3A2E', buckle='#D9A54A', bag='#8A5A34', cuff='#8A5A34', weapon='pickaxe', hg=br.hg_hardhat('#F2B33A')), '#CD853F'),
    ('monster_goblin', 'frog', G, dict(
        head_kind='frog', head_dy=12, skin='#4CB848', belly='#F2EFA0', eye='#F0C020', height=244, girth=1.05, head_size=1.1,
        top='#4CB848', sleeve='#4CB848', strips='#8ACB4A', belt='#8A5A34', buckle=None, pants='#4CB848', boots='#3E9E3E',
        sole='#2E7A2E', weapon='club', hg=br.shifted(br.hg_leaf('#8ACB4A'), -30, 14)), '#32CD32'),
    ('monster_goblin', 'frog_g', G, dict(
        head_kind='frog', head_dy=12, skin='#2E9A3E', belly='#E8E890', eye='#F0C020', height=250, girth=1.12, head_size=1.08,
        top='#2E7A3E', plate='#C0CAD6', pauldron='#C0CAD6', cuff='#C0CAD6', greave='#C0CAD6', pants='#2E9A3E',
        boots='#8A929C', sole='#5A6270', belt='#5A3A22', buckle='#FFD24A', weapon='sword', blade='#E4E8F4',
        guard_color='#FFD24A', shield='#C0CAD6', shield2='#2E7A3E', hg=br.hg_frog_helm('#C0CAD6', '#E2574C')), '#228B22'),
    ('monster_goblin', 'frog_s', G, dict(
        head_kind='frog', head_dy=12, skin='#2AB0A8', belly='#E8F4C0', eye='#FFE040', height=244, head_size=1.1,
        top='#2A5A9A', top_style='robe', skirt='#234C86', skirt_len=10, hem_len=18, sleeve_len='wide', sleeve='#2A5A9A',
        trim='#9BE8FF', belt='#9BE8FF', buckle='#F2B8A0', pants='#234C86', boots='#1E8A84', sole='#146A64',
        weapon='staff', staff_head='crook', held_rot=-10, orb='#6FE0FF', haft='#C8A86A', hg=br.shifted(br.hg_shell_hat('#F2B8A0'), -34, 10, 0.9, -12)), '#20B2AA'),
    ('monster_goblin', 'skeleton', G, dict(
        head_kind='skull', limbs='bone', skin='#EDE6CC', glow='#7CF7FF', height=250, girth=1.0, head_size=1.02, limb=0.95,
        loin='#6A5A4A', belt='#5A3A22', buckle='#9DB2C4', weapon='axe', blade='#B89A80', haft='#6A4A2A'), '#E8E8D0'),
    ('monster_goblin', 's_sword', G, dict(
        head_kind='skull', limbs='bone', skin='#E4DCC0', glow='#FF5A3A', height=252, girth=1.02, head_size=1.02, limb=0.95,
        plate='#8A6A4A', loin='#5A4A3A', belt='#3A2A22', buckle='#C8B070', weapon='sword', blade='#C8C4B8',
        guard_color='#8A929C', shield='#8A6A4A', shield_style='round', shield_rim='#7A7A80', bracer='#6A4A2A',
        hg=br.hg_helmet('#8A929C')), '#D3D3C0'),
    ('monster_goblin', 'sspear', G, dict(
        head_kind='skull', limbs='bone', skin='#DCD2B4', glow='#A8FF6A', height=256, girth=1.0, head_size=1.0, limb=0.95,
        loin='#4A5A6A', belt='#3A2A22', weapon='long_spear', held_rot=-8, blade='#B8C0C8', haft='#7A5A3A', pennant='#8A2A2A',
        bracer='#5A4A3A', greave='#8A929C', hg=br.hg_helmet('#8A929C', crest='#8A2A2A')), '#C0C0A8'),
    ('monster_goblin', 'hell_goblin', G, dict(
        skin='#D24A3A', ear_in='#FF9A7A', eye='#FFE040', top='#3A2228', trim='#FF7A1E', belt='#1E1014', buckle='#FFB020',
        pants='#2A1A1E', boots='#2A1A1E', sole='#140A0E', cuff='#4A2A30', weapon='flame_sword', blade='#4A4A56',
        guard_color='#FFB020', hg=br.hg_horns('#2A1414')), '#A52A2A'),
    ('monster_goblin', 'hell_goblin_1', G, dict(
        skin='#B0302A', ear_in='#F08A70', eye='#FFE040', height=250, girth=1.05, top='#2A1E22', plate='#3E3E4A',
        pauldron='#3E3E4A', spikes='#D8C8C0', cuff='#3E3E4A', greave='#3E3E4A', belt='#1E1014', buckle='#FFB020',
        pants='#2A1A1E', boots='#1E1418', sole='#100A0C', weapon='jagged_axe', blade='#4A4A56', edge='#FF8A2A',
        hg=br.hg_helmet('#3E3E4A', horns='#E8D8C0')), '#8B1A1A'),
    ('monster_goblin', 'hell_goblin_2', G, dict(
        skin='#8E2420', ear_in='#D07060', eye='#FFE040', glow='#FF8A2A', top='#2A1A2A', top_style='robe', skirt='#3A1A2A',
        skirt_len=10, hem_len=20, sleeve_len='wide', sleeve='#3A1A2A', trim='#FF7A1E', belt='#1E1014', buckle='#FFB020',
        pants='#2A1420', boots='#2A1420', sole='#140A10', weapon='staff', staff_head='skull', held_rot=-10, orb='#FF7A1E', haft='#4A2A1E',
        hg=br.hg_bone_mask('#EDE6CC', '#2A1A2A')), '#701010'),
]


# The HUD's portraits by index (the game's k_monster_faces): a rig's skin, or a villain's bust.
PORTRAITS = {
    1: 'slime', 2: 'mushroom', 3: 'cactus', 4: 'bird', 5: 'mandragora', 6: 'snail', 7: 'snake', 8: 'bee', 9: 'bat',
    10: ('monster_slime', 'frog'), 11: 'pig', 12: 'entbaby', 13: 'mimic', 14: 'turtlebady', 15: 'spider', 16: 'scolrpion',
    17: 'worker', 18: 'thief', 19: 'soldier', 20: 'sorcerer', 21: ('monster_goblin', 'frog'), 22: 'frog_s', 23: 'frog_g',
    24: 'skeleton', 25: 'sspear', 26: 's_sword', 27: 'orc_soldier', 28: 'goblin_boss', 29: 'orc_boss_1', 30: 'orc_warrior',
    31: 'wolf', 32: 'whitewolf', 33: 'lizardman', 34: 'turtleman', 35: 'crab', 36: 'ent', 37: 'golem', 38: 'crystal',
    39: 'fire', 40: 'desert', 41: 'stone', 42: 'sking', 43: 'oger', 44: 'ogerking', 45: 'gladiator', 46: 'minotaurus',
    47: 'crocodile', 48: 'mammon', 49: 'lilith', 50: 'ares', 51: 'king', 52: 'shade', 53: 'hell_golem', 54: 'hell_eye',
    55: 'hell_snake', 56: 'hell_troll', 57: 'hell_oger', 58: 'hell_goblin', 59: 'hell_goblin_1', 60: 'hell_goblin_2',
    61: 'hell_pig', 62: 'sin',
}


# Framing of a portrait, where the figure's own head circle is not the best: (dx, dy, zoom out).
FACE_FIT = {
    'bee': (0, 0, 1.3), 'turtlebady': (-6, -4, 1.35), 'scolrpion': (-30, 10, 1.7), 'spider': (-6, 0, 1.15),
    'pig': (-4, 0, 1.15), 'frog': (0, 0, 1.2), 'bat': (0, 0, 1.2), 'snail': (0, 4, 1.15), 'mimic': (0, 0, 1.05),
    'wolf': (-14, 0, 1.3), 'whitewolf': (-14, 0, 1.3), 'hell_troll': (4, 0, 1.2), 'crab': (0, 20, 1.1),
    'hell_pig': (-4, 0, 1.15),
}
HUMANOID_FIT = 1.22


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def build(rig, form, pal):
    W, H, ox, oy, k = CANVAS[rig]
    F = Fig(W, H, ox, oy, k)
    info = form(F, pal) or {}
    return F, info


def rows():
    return WAVE + GOBLINS + BOSSES


def main():
    only = set(sys.argv[1:])
    n = 0
    faces = {}
    for rig, skin, form, pal, bg in rows():
        if only and skin not in only and rig not in only:
            continue
        F, info = build(rig, form, pal)
        write(os.path.join(ART, 'monsters', rig, skin + '.svg'), F.svg())
        n += 1
        faces[(rig, skin)] = (F, info, bg)
    if not only or 'faces' in only:
        write(os.path.join(ART, 'ui', 'monster_face_0.svg'), frame_svg(empty=True))
        n += 1
        by_skin = {}
        for rig, skin, form, pal, bg in rows():
            by_skin.setdefault(skin, (rig, skin))
        for idx, what in sorted(PORTRAITS.items()):
            if what in vl.BUSTS:
                text = vl.bust_face(what)
            else:
                key = what if isinstance(what, tuple) else by_skin[what]
                if key not in faces:
                    form, pal, bg = next((f, p, b) for r, s_, f, p, b in rows() if (r, s_) == key)
                    faces[key] = build(key[0], form, pal) + (bg,)
                F, info, bg = faces[key]
                fx, fy, fr = info['face']
                dx, dy, k = FACE_FIT.get(key[1], (0, 0, HUMANOID_FIT if key[0] == 'monster_goblin' or
                                                 key[0].startswith('boss') else 1.0))
                text = figure_face(F, (fx + dx, fy + dy, fr * k), bg)
            write(os.path.join(ART, 'ui', 'monster_face_%d.svg' % idx), text)
            n += 1
    print('wrote %d pictures' % n)


if __name__ == '__main__':
    main()
