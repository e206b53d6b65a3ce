# Stage 181: a villager the party saved gives the hero something found nearby: the wolf warrior's armor
# (armor 6), which Aron had laid on his comrades' grave. Aron wants the hero to wear it. The hero turns to
# Aron and back to the villager twice. The armor is owned when the scene ends (stages.story). Lines:
# data/texts/story_181.tsv.
scene 181 npc

step 1
	arrive npc_extra_show_right
	say right people 1 pause

step 2 say left player 3 pause center white
step 3 say right people 2 show

# The gift, on the notice panel.
step 4 armor_notice 6 3

step 5 say left player 3 show center

# The hero turns to Aron behind him ...
step 6
	turn hero
	say left aron 2 show cyan

step 7 say left aron 1 show cyan

# ... back to the villager ...
step 8
	turn hero
	say right people 2 show

step 9 say left aron 2 show cyan

# ... to Aron again ...
step 10
	turn hero
	say left player 3 show center white

step 11 say left aron 2 show cyan
step 12 say left player 1 show center white

# ... and to the villager for the last line.
step 13
	turn hero
	say right people 3 show
