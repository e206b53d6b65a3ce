# Stage 140: Mammon walks in to taunt the hero about his growing soul, shrugs off two strikes and walks off
# looking forward to it; Kundu teases the hero as weak and unpopular with women, and the hero's vanity holds.
# It grants nothing. Lines: data/texts/story_140.tsv.
scene 140 mammon

step 1
	arrive npc_mammon_show_right
	say right mammon 2 pause

step 2 say left player 3 pause center white
step 3 say right mammon 2
step 4 say left player 3 center white

# The hero strikes twice; Mammon takes each blow and only wants the soul more.
step 5
	show none
	sound sword_play
	anim hero attack_2 loop
	queue hero idle
	wait 0.2
	anim mammon damage loop
	queue mammon idle
	fx FX_hit
	wait 0.5
	sound sword_play
	anim hero attack_4 loop
	queue hero idle
	wait 0.2
	anim mammon damage loop
	queue mammon idle
	fx FX_hit
	wait 0.5
	say right mammon 2

step 6 say left kundu 2 cyan
step 7 say right mammon 3

# He is on his way as soon as the button shows.
step 8
	say right mammon 2
	wait 0.5
	next
	npc npc_mammon_obj_go_right_and_hide

# The hero turns round to Kundu, and back for his last word.
step 9
	turn hero
	say left kundu 3 cyan

step 10 say left player 3 center white
step 11 say left kundu 3 cyan

step 12
	turn hero
	say left player 1 center white
