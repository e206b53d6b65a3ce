# Stage 499: Hans comes back to the party in agony and begs them to keep away. Elisha calls him her father,
# and the hero understands: Hans is the demon king. The demon king's image flickers over him four times, a
# blast takes him, and Chaos stands in his place, gloats and walks off. Elisha swears she will not forgive
# him; the hero readies everyone for the last fight. Nothing is granted (stages.story).
# Lines: data/texts/story_499.tsv.
scene 499 blacksmith

step 1
	arrive npc_blacksmith_show_right
	say right blacksmith 3 pause

step 2 say left player 2 pause center
step 3 say right blacksmith 3 show

# Elisha's cry: the big white flash, and the hero turns to her as the button shows.
step 4
	say left elisha 1 show cyan
	fx bg_white_on_big
	wait 0.5
	turn hero
	next

step 5 say left player 2 show center white
step 6 say left player 2 show center white
step 7 say left elisha 3 show cyan
step 8 say left elisha 3 show cyan

# The hero turns back to Hans.
step 9
	turn hero
	say right blacksmith 2 show

step 10 say right blacksmith 3 show
step 11 say left elisha 1 show cyan
step 12 say left player 3 show center white
step 13 say right blacksmith 3 show
step 14 say right blacksmith 2 show

# The demon king's image flickers over Hans, once a step; the first time his line waits a second for it.
step 15
	show none
	npc king_boss_overlab
	wait 1
	say right blacksmith 3 show

step 16
	npc king_boss_overlab
	say left player 1 show center white

step 17
	npc king_boss_overlab
	say right blacksmith 2 show

step 18
	npc king_boss_overlab
	say right blacksmith 2 show

# The blast: at its peak Hans is gone and Chaos stands where he stood. His cry stays up for 2 s.
step 19
	fx bomb_effect_start
	fx bomb_effect_end
	say right blacksmith 2 show
	wait 2
	show none
	next

step 20 say right king_boss 2 show
step 21 say left elisha 1 show cyan
step 22 say right king_boss 2 show
step 23 say left player 3 show center white
step 24 say right king_boss 2 show

# Chaos walks off to the right while Elisha speaks.
step 25
	npc npc_boss_king_obj_go_right_and_hide
	say left elisha 3 show cyan

step 26 say left player 2 show center white
